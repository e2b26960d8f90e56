/*
 * Runs the buttons a player chooses a move with: they fade in, and an accepted press fades the
 * whole row out and passes the button's action to the seat on turn. The base class does the
 * sizing, fading, drawing and pressing, while each button names its action. The vowel and spin
 * buttons also look at the board and block themselves when no letters of their sort remain.
 * create_player_buttons places the row and sets what is enabled after those checks have run.
 */
#include "game/ActionButtons.h"

#include <algorithm>
#include <sstream>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "core/services/OnlineClient.h"
#include "engine/Canvas.h"
#include "game/Action_Background.h"
#include "game/GameMode.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/Hint_Button.h"
#include "game/SentencePanel.h"
#include "game/Wheel.h"

namespace zel {

namespace {

constexpr double kLabelMaxScale = 0.9;

SentencePanel* Board(Scene& scene) {
  // A controller's own panel is used even when it is null; the scene is searched only when there
  // is no controller.
  Game_Controller* c = scene.First<Game_Controller>();
  return c ? c->senetencePanel.get() : scene.First<SentencePanel>();
}

// Fits a text of "#"-separated lines line by line; the smallest scale serves for all.
double FitLines(Game& game, const std::string& text, const std::string& font, double width) {
  // Starting at 1 means the text is never enlarged. Lines that fit at 0.8 and 0.6 give 0.6 for
  // both, and empty text keeps 1.
  double scale = 1;
  std::stringstream lines(text);
  std::string line;
  while (std::getline(lines, line, '#'))
    scale = std::min(scale, BestFitSingleLine(game, line, font, width, 1, 1));
  return scale;
}

}  // namespace

void Action_Background_Button::OnCreate() {
  depth = GameRoomDepth::Buttons;
  SpriteSizeOr(game(), Art(), DefaultWidth(), DefaultHeight(), w_, h_);
  SetHitBox(0, 0, w_, h_);
  label_ = GetString(game(), LabelId());
  label_scale_ =
      BestFitSingleLine(game(), label_, kFontText, FitWidth(LabelWidth()), 1, kLabelMaxScale);
}

TextStyle Action_Background_Button::LabelStyle() const {
  return TextStyle::Centred(kFontText, label_scale_);
}

double Action_Background_Button::label_y() const {
  const double lift = LabelLift();
  // A negative lift centres the label; otherwise it is the distance up from the bottom edge. With
  // y = 100 and h_ = 80, a lift of 20 gives 160 and a lift of -1 gives 140.
  return lift < 0 ? y + h_ / 2 : y + h_ - lift;
}

TextStyle Action_Background_Button::NoneLeftStyle() const {
  TextStyle text = LabelStyle();
  text.font = kFontSmall;
  text.xscale = text.yscale =
      FitLines(game(), NoneLeftText(), kFontSmall, FitWidth(kNoneLeftWidth));
  return text;
}

void Action_Background_Button::OnStep() {
  const double step = kFadeSpeed * delta_time_sec(game());
  // Hiding is tested first, and it starts from the fade reached so far, so a button told to leave
  // halfway in turns round without a jump.
  if (hide) {
    fade = std::max(0.0, fade - step);
    if (fade <= 1e-9) Destroy();
  } else if (show) {
    fade = std::min(1.0, fade + step);
    // Repeated steps carry rounding errors: ten steps of 0.1 add up to slightly less than 1. The
    // margin accepts that, and the fade is then set to exactly 1.
    if (fade >= 1 - 1e-9) {
      fade = 1;
      show = false;
    }
  }
}

void Action_Background_Button::FadeOut() {
  hide = true;
  show = false;
}

bool Action_Background_Button::InputAllowed() {
  return !scene().Exists<Wheel>() && !game().online().NetworkPopupOpen(game());
}

void Action_Background_Button::Press() {
  PressAndReport();
}

bool Action_Background_Button::PressAndReport() {
  // Any value of enabled other than 1 blocks the press, not just 0.
  if (!faded_in() || enabled != 1) return false;
  // The whole row, this button included, starts to leave before the seat is looked up, so it goes
  // even when there is no seat and the result is false.
  for (Action_Background_Button* b : scene().All<Action_Background_Button>()) b->FadeOut();
  if (Hint_Button* h = scene().First<Hint_Button>()) h->RestartReminder();
  Game_Controller* c = scene().First<Game_Controller>();
  Player* seat = c ? c->SeatOnTurn() : nullptr;
  if (!seat) return false;
  PlaySound(game(), "ClickSound", 0);
  seat->Act(SeatAction::Of(Action()));
  // The hint button is looked up again after Act: one destroyed in the meantime is no longer
  // found.
  if (MovesHint())
    if (Hint_Button* h = scene().First<Hint_Button>()) h->MoveToCentre();
  return true;
}

void Action_Background_Button::OnDraw(Canvas& canvas) {
  const std::string none_left = NoneLeftText();
  const bool dimmed = enabled != 1 || isPressed || !none_left.empty();
  const double a = dimmed ? kDimmed * fade : fade;
  if (a <= 0) return;
  if (game().assets.HasSprite(Art())) {
    canvas.DrawSprite(Art(), 0, x, y, 1, 1, 0, Color::White(), a);
  } else {
    // Without the sprite a plate is drawn instead: the inner rectangle lies 5 units inside the
    // outer one, which leaves a yellow rim around the orange.
    FillRoundRect(canvas, x, y, x + w_, y + h_, 22, Color::Rgb(255, 196, 40), a);
    FillRoundRect(canvas, x + 5, y + 5, x + w_ - 5, y + h_ - 5, 18, Color::Rgb(250, 140, 20), a);
  }
  TextStyle text = LabelStyle();
  text.alpha = a;
  canvas.DrawText(text, label_, x + w_ / 2, label_y());
  if (!none_left.empty()) {
    text = NoneLeftStyle();
    // The notice takes the plain fade, not the dimmed alpha of the button beneath it.
    text.alpha = fade;
    canvas.DrawText(text, none_left, x + w_ / 2, y + h_ / 2);
  }
}

// --- the four buttons ---

SeatAction::Kind Buy_Vowel_Button::Action() const {
  return SeatAction::Kind::BuyVowelRequested;
}

void Buy_Vowel_Button::OnCreate() {
  Action_Background_Button::OnCreate();
  RecheckLettersLeft();
}

// This works one way: an empty vowel list blocks the button, but a later call does not unblock it.
// Without a board nothing changes.
void Buy_Vowel_Button::RecheckLettersLeft() {
  SentencePanel* b = Board(scene());
  if (b && b->notGuessedVowels.empty()) {
    enabled = 0;
    showNoVowels = 1;
  }
}

std::string Buy_Vowel_Button::NoneLeftText() const {
  return showNoVowels ? GetString(game(), "gameroom_no_vowels") : "";
}

void Buy_Vowel_Button::Press() {
  // The flag is tested besides enabled because create_player_buttons writes enabled after OnCreate
  // and may set it back to 1 on a board with no vowels left.
  if (showNoVowels || !faded_in()) return;
  PressAndReport();
}

SeatAction::Kind Spin_Button::Action() const {
  return SeatAction::Kind::SpinRequested;
}

void Spin_Button::OnCreate() {
  Action_Background_Button::OnCreate();
  RecheckLettersLeft();
}

// The same one-way rule as for vowels, here on the consonants not yet guessed.
void Spin_Button::RecheckLettersLeft() {
  SentencePanel* b = Board(scene());
  if (b && b->notGuessedConsonants.empty()) {
    enabled = 0;
    showNoConsonants = 1;
  }
}

std::string Spin_Button::NoneLeftText() const {
  return showNoConsonants ? GetString(game(), "gameroom_no_consonants") : "";
}

void Spin_Button::Press() {
  if (showNoConsonants || !faded_in()) return;
  PressAndReport();
}

SeatAction::Kind Solve_Button::Action() const {
  return SeatAction::Kind::SolveRequested;
}

SeatAction::Kind Pass_Button::Action() const {
  return SeatAction::Kind::TurnPassed;
}

void create_player_buttons(Action_Background& panel, int active_buy_vowel_button,
                           int show_spin_button) {
  Scene& scene = panel.scene();
  const double px = panel.x, py = panel.y;
  auto* buy = scene.CreateAt<Buy_Vowel_Button>(px + 54, py + 94);
  auto* spin = scene.CreateAt<Spin_Button>(px + 265, py + 45);
  const bool multiplayer = IsMultiplayer(panel.game().globals);
  scene.CreateAt<Pass_Button>(px + (multiplayer ? 240 : kSinglePlayerPassX), py + kPassY);
  scene.CreateAt<Solve_Button>(px + 505, py + 94);
  // The buy flag is written as given, over whatever OnCreate found, while the spin button can only
  // be switched off here: with no consonants left it stays off even if show_spin_button is 1.
  buy->enabled = active_buy_vowel_button;
  if (show_spin_button == 0) spin->enabled = 0;
  if (Hint_Button* h = scene.First<Hint_Button>()) h->MoveBack();
}

}  // namespace zel
