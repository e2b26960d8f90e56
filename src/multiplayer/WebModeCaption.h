#pragma once
#include <string>

#include "multiplayer/MenuScreenPart.h"

namespace zel {

// The caption over the web-mode seats: "searching for games" until the room is joined, then
// "searching for players", with one to three dots growing to the right every half second.
class WebModeCaption : public MenuScreenPart {
 public:
  static constexpr double kDotsPeriod = 0.5;  // seconds
  static constexpr double kWidth = 700, kMaxScale = 0.6;

  std::string text_key = "fast_game_searching_games";
  std::string shown;  // the text with its dots; nothing before the first dot
  int dots = 0;

  void OnCreate() override;
  void OnTimer(int n) override;
  void OnDraw(Canvas& canvas) override;
  void ShowSearchingPlayers();

 private:
  static constexpr int kDotsTimer = 0;
  double Scale() const;
};

}  // namespace zel
