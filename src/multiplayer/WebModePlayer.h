#pragma once
#include <string>

#include "core/ui/MenuOverlay.h"
#include "engine/Canvas.h"
#include "multiplayer/MenuScreenPart.h"
#include "multiplayer/SeatEntry.h"

namespace zel {

// One seat of the web-mode search: the player's own seat shows at once; every other seat
// rolls random portraits until a player takes it, then slows down onto that player's
// portrait and fades the name in. Its x is the seat's centre, its y the frame's top.
class WebModePlayer : public MenuScreenPart, public WebSearchSeat {
 public:
  static constexpr double animatingSpeed = 18;  // roll, per frame
  static constexpr double kSettleSlowing = 0.7;
  static constexpr double kNameFadeStep = 0.06;
  static constexpr double kFadeInStep = 0.07;
  static constexpr double kNameWidth = 140, kNameMaxScale = 0.55;
  static constexpr double kSlotGap = 11;  // slot 1 stands this much lower than slot 0

  enum SeatColour playerColor = SeatColour::Blue;
  int colorId = 0;
  int ready = 0;
  int isUser = 0;
  int gender = 1;
  std::string avatar;  // the revealed player's portrait sprite
  std::string playerName;
  double playerNameScale = kNameMaxScale;
  double nameLabelAlpha = 0;
  bool set_up = false;  // frame art chosen: drawn from then on
  struct Slot {
    std::string portrait;
    double offset = 0;
  };
  Slot slots[2];
  bool animatingSearching = false, endAnimatingSearching = false;
  bool animatingAvatarFound = false, animatingShowName = false;
  int goToGameRoom = 0;

  explicit WebModePlayer(enum SeatColour colour) : playerColor(colour) {}

  void OnCreate() override;
  void OnStep() override;
  void OnTimer(int n) override;
  void OnDraw(Canvas& canvas) override;

  void SetUpWebSeat();
  void FitSeatName();
  // Reveals the seat for a player; the roll stops `stop_after` seconds later.
  void Reveal(int gender, int avatar_index, const std::string& name);
  void StopRollingAfter(double seconds);
  // The name shows fully (the own seat from the start).
  bool NameShown() const { return nameLabelAlpha >= 1; }
  // Height of a portrait: the distance a slot rolls.
  double H() const;
  double FrameWidth() const;
  TextStyle NameStyle() const;

 private:
  static constexpr int kRollStartTimer = 0;
  static constexpr int kStopTimer = 1;
  void Roll();
  void Settle();
  int settle_slot_ = 0;
  double speed_ = animatingSpeed;
  double name_dy_ = 0;  // from the band's middle to where the name is drawn
};

}  // namespace zel
