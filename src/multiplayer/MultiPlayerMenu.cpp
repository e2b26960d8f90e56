/*
 * Runs the panel that slides over the world map: it opens the menu, moves it, builds the mode
 * buttons and the hot-seat and Facebook screens, and starts the game. OpenMultiplayerMenu makes or
 * reuses the menu, and OnStep moves x by two flags, of which SlideIn and SlideOut leave just one
 * set. Screen parts are looked up in the scene by type, so sliding out, leaving a screen and
 * destroying the menu are loops over MenuScreenPart. Timers carry the delayed steps: polling, the
 * wait before a web game, and the change to the level behind the cover.
 */
#include "multiplayer/MultiPlayerMenu.h"

#include <algorithm>

#include "core/Analytics.h"
#include "core/SceneCovers.h"
#include "core/Utilities.h"
#include "core/ui/MenuGates.h"
#include "engine/Canvas.h"
#include "multiplayer/AddGameButton.h"
#include "multiplayer/FbGamesGrid.h"
#include "multiplayer/FbModeButton.h"
#include "multiplayer/FbModeCaption.h"
#include "multiplayer/HotseatButton.h"
#include "multiplayer/HotseatCancelButton.h"
#include "multiplayer/HotseatConfirm.h"
#include "multiplayer/HotseatPlayer.h"
#include "multiplayer/MenuScreenPart.h"
#include "multiplayer/MultiplayerLayout.h"
#include "multiplayer/WebModeButton.h"
#include "online/NetworkManager.h"

namespace zel {

namespace {

// The starting seats of the hot-seat screen, in seat-colour order.
struct StartingSeat {
  enum SeatColour colour;
  int taken;
  int gender;
  const char* name;
  double slide_delay;
};
// Row order matters: ShowHotSeatSetup places the seats from left to right by index. The delays
// rise by 0.12 from one seat to the next.
constexpr StartingSeat kStartingSeats[kSeatColourCount] = {
    {SeatColour::Blue, 1, 1, "GRACZ 1", 0.1},
    {SeatColour::Orange, 1, 2, "GRACZ 2", 0.22},
    {SeatColour::Green, 0, 2, "", 0.34},
    {SeatColour::Purple, 0, 1, "", 0.46},
};

bool AnyOverlay(Scene& scene, std::initializer_list<MenuOverlayKind> kinds) {
  for (MenuOverlay* o : scene.All<MenuOverlay>())
    for (MenuOverlayKind k : kinds)
      if (o->overlay_kind() == k) return true;
  return false;
}

}  // namespace

void MultiPlayerMenu::OpenMultiplayerMenu(Game& game) {
  if (!game.engine.HasCurrentScene()) return;
  Scene& scene = game.engine.scene();
  Globals& g = game.globals;
  MultiPlayerMenu* open = scene.First<MultiPlayerMenu>();
  if (!open) {
    // Back from a multiplayer game the menu stands at once.
    const bool at_once = g.OpenRoomWithMultiplayerMenu == 1 || g.OpenRoomWithFbGames == 1;
    g.OpenRoomWithMultiplayerMenu = 0;
    // Created at x 0, the menu has no way to go: its first OnStep takes the arrival branch and
    // ends the slide-in.
    scene.CreateAt<MultiPlayerMenu>(at_once ? 0 : scene.view().w, 0);
    Analytics_SendEvent(game, "Kolo Zelmory", "Rywalizacja");
    return;
  }
  if (open->animatingPanelSlideOut == 1) {
    // The one on its way out goes with everything on it; a fresh one starts over.
    open->Destroy();
    scene.CreateAt<MultiPlayerMenu>(scene.view().w, 0);
    return;
  }
  open->SlideIn();
}

void MultiPlayerMenu::OnCreate() {
  screen_fixed = true;
  depth = mp::kMenuDepth;
  // Has to precede ShowModeButtons, which places the buttons relative to y. Without a tab, y keeps
  // the value the menu was created with.
  if (MultiPlayerButton* tab = scene().First<MultiPlayerButton>())
    y = tab->y + tab->TabHeight() - 1;
  animatingPanelSlideIn = 1;
  slideInSpeed = mp::kPanelSlideSpeed;
  animatingPanelSlideOut = 0;
  ShowModeButtons();
}

double MultiPlayerMenu::ModeButtonScale() const {
  // A scaleUI of 0.8 gives 0.88, while 0.95 would give 1.045 and is held at 1.
  return std::min(1.1 * globals().scaleUI, 1.0);
}

void MultiPlayerMenu::ShowModeButtons() {
  MakeModeButtons(false);
}

void MultiPlayerMenu::MakeModeButtons(bool fade_in_later) {
  const double w = scene().view().w, k = ModeButtonScale();
  MultiplayerModeButton* made[] = {
      scene().Create<HotseatButton>(w / 2, 300 * k),
      scene().Create<WebModeButton>(w / 4, 750 * k),
      scene().Create<FbModeButton>(3 * w / 4, 750 * k),
  };
  // place_x and place_y are the resting place with the panel fully in. Adding the panel's own
  // position lets buttons made at the right edge ride in with it.
  for (MultiplayerModeButton* b : made) {
    b->x = x + b->place_x;
    b->y = y + b->place_y;
    if (fade_in_later) b->FadeInAfter(kModeButtonsFadeInDelay);
  }
}

void MultiPlayerMenu::SlideIn() {
  animatingPanelSlideOut = 0;
  animatingPanelSlideIn = 1;
  slideInSpeed = mp::kPanelSlideSpeed;
}

void MultiPlayerMenu::SlideOut() {
  animatingPanelSlideIn = 0;
  animatingPanelSlideOut = 1;
}

void MultiPlayerMenu::SlideOutFromTab() {
  SlideOut();
  // The single-game tab leaves a room the search joined.
  if (search_running) LeaveSearchRoom(globals().roomIdInternet);
  // Comes after the leave message, because it clears search_running, which the test above reads.
  EndWebSearch();
}

void MultiPlayerMenu::OnStep() {
  if (animatingPanelSlideIn == 1) {
    // Near the end the speed falls with the remaining distance: halfway through the slowing
    // stretch it is half of kPanelSlideSpeed plus 0.1. Without the added 0.1 the steps would
    // shrink along with x and the panel would creep towards 0.
    if (x > 0 && x < mp::kSlowingDistance)
      slideInSpeed = mp::kPanelSlideSpeed * x / mp::kSlowingDistance + 0.1;
    if (x > 0) {
      x -= slideInSpeed;
      for (MultiplayerModeButton* b : scene().All<MultiplayerModeButton>()) b->x -= slideInSpeed;
    } else {
      x = 0;
      // The last step can carry the panel past 0, so the buttons are set to their exact places
      // along with it.
      for (MultiplayerModeButton* b : scene().All<MultiplayerModeButton>()) b->x = b->place_x;
      animatingPanelSlideIn = 0;
    }
  }
  if (animatingPanelSlideOut == 1) {
    if (x < scene().view().w) {
      x += mp::kPanelSlideSpeed;
      MoveChildrenWithPanel();
    } else {
      // Reached once the left edge is at or beyond the view width. OnDestroy then takes the
      // remaining parts along.
      Destroy();
    }
  }
}

void MultiPlayerMenu::MoveChildrenWithPanel() {
  for (MenuScreenPart* p : scene().All<MenuScreenPart>()) p->MoveWithPanel(mp::kPanelSlideSpeed);
}

void MultiPlayerMenu::OnDestroy() {
  EndWebSearch();
  for (MenuScreenPart* p : scene().All<MenuScreenPart>()) p->Destroy();
}

// The key is offered in layers: a sign-in overlay is hidden first, then a screen with its own
// handling keeps the key, and otherwise the menu slides out.
void MultiPlayerMenu::OnBackUp() {
  Scene& s = scene();
  if (exists_google_play_or_facebook_overlay(game())) {
    // The popup the abandoned sign-in would raise is let pass once.
    if (NetworkManager* nm = NetworkManager::Of(game())) nm->ignore_popup += 1;
    for (MenuOverlay* o : s.All<MenuOverlay>())
      if (o->overlay_kind() == MenuOverlayKind::Google_Play ||
          o->overlay_kind() == MenuOverlayKind::Facebook)
        o->HideSpinner();
    return;
  }
  // Screens that take the key themselves.
  if (s.Exists<MenuCancelButton>() || s.Exists<FbGamesGrid>() ||
      AnyOverlay(s, {MenuOverlayKind::InviteFriendsPanel, MenuOverlayKind::RankingPanel,
                     MenuOverlayKind::Options_Panel}))
    return;
  SlideOut();
  // The key does not go through the tabs, so the highlight is moved from the multiplayer tab to
  // the single-game tab here.
  if (MultiPlayerButton* multi = s.First<MultiPlayerButton>()) multi->pressedAlphaTarget = 0;
  if (SinglePlayerButton* single = s.First<SinglePlayerButton>()) single->pressedAlphaTarget = 1;
  PlaySound(game(), "ClickSound", 0);
}

void MultiPlayerMenu::BackToModeSelection() {
  EndWebSearch();
  Scene& s = scene();
  for (MenuScreenPart* p : s.All<MenuScreenPart>())
    if (!dynamic_cast<MultiplayerModeButton*>(p)) p->LeaveScreen();
  // Buttons that are hiding do not count, as they are on their way out. With all three hiding the
  // count is 0 and a new set is made; with three standing nothing is added, so repeated calls do
  // not pile up buttons.
  int standing = 0;
  for (MultiplayerModeButton* b : s.All<MultiplayerModeButton>())
    if (!b->animatingHiding) ++standing;
  if (standing < 3) MakeModeButtons(true);
}

void MultiPlayerMenu::ShowHotSeatSetup() {
  Scene& s = scene();
  const double w = s.view().w;
  const double top = y + 300 * globals().scaleUI;
  players.clear();
  for (const StartingSeat& seat : kStartingSeats)
    players.push_back(s.CreateAt<HotseatPlayer>(w, top, seat.colour, seat.taken, seat.gender,
                                                seat.name, seat.slide_delay));
  // Equal gaps at both ends and between the seats.
  const double a = players[0]->FrameWidth();
  // For a view 1080 wide and frames of 200 the gap is (1080 - 800) / 5 = 56. The left edges come
  // to 56, 312, 568 and 824, and the last frame ends at 1024, again 56 from the edge.
  const double gap = (w - kSeatColourCount * a) / (kSeatColourCount + 1);
  for (int i = 0; i < kSeatColourCount; ++i) players[i]->finalPosX = gap * (i + 1) + a * i;
  // A second pass, so that every seat exists and has its finalPosX before the first one is
  // initialised.
  for (const Handle<HotseatPlayer>& seat : players)
    if (HotseatPlayer* p = seat.get()) p->InitHotSeatSeat();
  s.CreateAt<HotseatConfirm>(w / 2, y + 650 * globals().scaleUI);
  s.CreateAt<HotseatCancelButton>(w / 2, y + 800 * globals().scaleUI);
}

void MultiPlayerMenu::ShowFacebookGames() {
  Scene& s = scene();
  const View& v = s.view();
  // The button first: the list reaches down to it.
  auto* button = s.Create<AddGameButton>();
  button->y = v.h - 150;
  auto* caption = s.Create<FbModeCaption>();
  caption->y = y + 170;
  // An earlier list is removed before the new one is made, so one grid is left to show the games.
  for (FbGamesGrid* old : s.All<FbGamesGrid>()) old->Destroy();
  auto* grid = s.Create<FbGamesGrid>();
  grid->y = caption->y + 50;
  grid->panel_top = grid->y;
  // Half the button's height reaches its top edge, and another 100 stays clear above that. In a
  // view 1920 high the button is at 1770, so the list ends at 1670 less half the button's height.
  grid->panel_bottom = button->y - AddGameButton::kHeight / 2 - 100;
  if (NetworkManager* nm = NetworkManager::Of(game())) {
    nm->ListFacebookGames(grid, FbGamesGrid::kShowGameList);
  }
}

// Web games start through here too, from kGameStartWaitTimer. The level change waits for the
// length of the leave animation, so the cover has time to close first.
void MultiPlayerMenu::StartHotSeatGame() {
  scene().Create<LeaveRoomAnimation>();
  SetTimer(kStartGameTimer, LeaveRoomAnimation::LeaveFrames());
}

void MultiPlayerMenu::OnTimer(int n) {
  if (n == kPollTimer) {
    QueuePoll();
  } else if (n == kGameStartWaitTimer) {
    // Cleared before the cover starts, so that SlideOutFromTab no longer sends a leave message for
    // the room being entered.
    search_running = false;  // the room is entered
    StartHotSeatGame();
  } else if (n == kStartGameTimer) {
    globals().IsMultiplayerGameMode = 1;
    engine().GotoScene("Level");
  }
}

void MultiPlayerMenu::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  const double top = v.y + y;
  if (game().assets.HasSprite(kSprite)) {
    canvas.DrawSprite(kSprite, 0, x, top);
    return;
  }
  // A deep blue sheet with a lighter band under the tabs and a soft glow at the middle.
  const double bottom = v.y + v.h;
  canvas.FillRect(x, top, x + v.w, bottom, Color::Rgb(22, 46, 112));
  canvas.FillRect(x, top, x + v.w, top + 24, Color::Rgb(47, 84, 170));
  canvas.FillCircle(x + v.w / 2, top + 520, 420, Color::Rgb(34, 66, 146), 0.6);
  canvas.FillRect(x, top + 24, x + v.w, top + 30, Color::Rgb(255, 190, 40));
}

}  // namespace zel
