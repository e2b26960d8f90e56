/*
 * Decides when a hot-seat game may start and passes the chosen seats on. A repeating timer counts
 * the taken seats and sets a target brightness, which OnStep approaches frame by frame and OnDraw
 * shows as a lit face over a dim one. A click counts again, then rebuilds the global player list
 * from the menu's seats and asks the menu to start the game.
 */
#include "multiplayer/HotseatConfirm.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "game/GameRoomLayout.h"
#include "multiplayer/HotseatPlayer.h"
#include "multiplayer/MultiPlayerMenu.h"
#include "multiplayer/MultiplayerLayout.h"
#include "multiplayer/SeatEntry.h"

namespace zel {

void HotseatConfirm::OnCreate() {
  MenuScreenPart::OnCreate();
  fadingAlpha = 0;
  alpha = 0;
  double w, h;
  SpriteSizeOr(game(), kDimSprite, mp::kPlayButtonW, mp::kPlayButtonH, w, h);
  // The box is centred on the button's origin and takes its size from the dim sprite, so both
  // faces share one touch area.
  SetHitBox(-w / 2, -h / 2, w / 2, h / 2);
  Recount();
}

// Handles whose seat is gone are skipped, and with no menu the count is 0, which keeps the button
// dim.
int HotseatConfirm::TakenSeats() const {
  int n = 0;
  if (MultiPlayerMenu* m = menu())
    for (const Handle<HotseatPlayer>& h : m->players)
      if (HotseatPlayer* seat = h.get()) n += seat->ready == 1 ? 1 : 0;
  return n;
}

void HotseatConfirm::Recount() {
  alphaTarget = TakenSeats() >= 2 ? 1 : 0;
  // Re-arms the timer that called it; the call in OnCreate starts the chain, and dropping this
  // line would freeze the light at its last target.
  SetTimer(kRecountTimer, SecondsToFrames(kRecountSeconds));
}

void HotseatConfirm::OnTimer(int n) {
  if (n == kRecountTimer) Recount();
}

void HotseatConfirm::OnStep() {
  // A fade-out takes precedence: once it has begun, this block no longer raises fadingAlpha
  // against it.
  if (animatingFadeIn && !animatingFadeOut) {
    fadingAlpha = mp::Approach(fadingAlpha, 1, kFadeInStep);
    if (fadingAlpha >= 1) animatingFadeIn = false;
  }
  MenuScreenPart::OnStep();
  alpha = mp::Approach(alpha, alphaTarget, kLightStep);
}

bool HotseatConfirm::InputAllowed() {
  return MenuInputOpen() && steeringEnabled == 1;
}

void HotseatConfirm::OnClick() {
  // Counted afresh because the light can lag behind the seats: a player removed since the last
  // recount must not leave a one-player game startable.
  if (TakenSeats() < 2) return;
  PlaySound(game(), "ClickSound", 0);
  // InputAllowed needs this to be 1, so a second tap cannot confirm the players again.
  steeringEnabled = 0;
  ConfirmPlayers();
}

void HotseatConfirm::ConfirmPlayers() {
  Globals& g = globals();
  // These resets come before the menu test, so without a menu the old player list is still emptied
  // and no game starts.
  g.currentBotType = -1;
  g.roomIdInternet = -1;
  g.reconectInternetMode = 0;
  g.players.clear();
  MultiPlayerMenu* m = menu();
  if (!m) return;
  for (const Handle<HotseatPlayer>& h : m->players) {
    HotseatPlayer* seat = h.get();
    if (!seat || seat->ready != 1) continue;
    // Numbers follow the taken seats, not their places: with the first and third seats taken, the
    // players are 1 and 2, matching the names RenumberPlayers shows.
    const int n = static_cast<int>(g.players.size()) + 1;
    g.players.push_back(
        MakeSeatEntry(HotSeatPlayerName(game(), n), seat->gender, seat->avatar, seat->colorId));
  }
  m->StartHotSeatGame();
}

void HotseatConfirm::DrawFace(Canvas& canvas, const char* sprite, double cy, double a, bool lit) {
  if (a <= 0) return;
  if (game().assets.HasSprite(sprite)) {
    canvas.DrawSprite(sprite, 0, x, cy, 1, 1, 0, Color::White(), a);
    return;
  }
  const double hw = mp::kPlayButtonW / 2, hh = mp::kPlayButtonH / 2;
  const Color rim = lit ? Color::Rgb(255, 214, 80) : Color::Rgb(120, 132, 160);
  const Color face = lit ? Color::Rgb(60, 176, 80) : Color::Rgb(88, 100, 128);
  FillRoundRect(canvas, x - hw, cy - hh, x + hw, cy + hh, 40, rim, a);
  FillRoundRect(canvas, x - hw + 7, cy - hh + 7, x + hw - 7, cy + hh - 7, 34, face, a);
}

void HotseatConfirm::OnDraw(Canvas& canvas) {
  if (fadingAlpha <= 0) return;
  const double cy = SceneY();
  DrawFace(canvas, kDimSprite, cy, fadingAlpha, false);
  // The lit face is drawn over the dim one, so a partial alpha blends the two instead of letting
  // the background through.
  DrawFace(canvas, kLitSprite, cy, alpha * fadingAlpha, true);
  if (isPressed == 1 && alpha >= 1) {
    canvas.SetAdditive(true);
    if (game().assets.HasSprite(kLitSprite))
      canvas.DrawSprite(kLitSprite, 0, x, cy, 1, 1, 0, Color::White(), 0.2 * fadingAlpha);
    else
      canvas.FillRect(x - mp::kPlayButtonW / 2, cy - mp::kPlayButtonH / 2, x + mp::kPlayButtonW / 2,
                      cy + mp::kPlayButtonH / 2, Color::White(), 0.2 * fadingAlpha);
    canvas.SetAdditive(false);
  }
  TextStyle text = TextStyle::Centred(kFontText);
  const std::string label = GetString(game(), "hot_seat_play_button");
  // The label is half visible on the dim button and reaches full strength when alpha is 0.5, well
  // before the face is fully lit.
  text.alpha = std::min(1.0, (alpha + 0.5) * fadingAlpha);
  text.xscale = text.yscale = BestFitSingleLine(game(), label, kFontText, 370, 1, 0.8);
  canvas.DrawText(text, label, x, cy);
  const std::string caption = GetString(game(), "hot_seat_players");
  text.alpha = fadingAlpha;
  text.xscale = text.yscale = BestFitSingleLine(game(), caption, kFontText, 600, 1, 0.8);
  canvas.DrawText(text, caption, x, cy - kCaptionRise * globals().scaleUI);
}

}  // namespace zel
