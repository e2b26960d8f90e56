#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "multiplayer/MenuScreenPart.h"
#include "online/PortraitDisc.h"

namespace zel {

class FbGamesGrid;

// One game of the Facebook games list: the players' pictures, whose move it is and the time
// left. A tap on it opens the game, once the pictures have been matched.
class FbGamesGridObject : public MenuScreenPart {
 public:
  static constexpr double kRowHeight = 150;
  static constexpr double kTapSlop = 15;
  // The row's art (frame 0: the user's move, 1: a friend's), and the rings around the
  // photos: 100 units across at scale 1, the photo a disc of radius 40 in their middle.
  static constexpr const char* kSprite = "spr_fb_game_row";
  static constexpr double kRingToPhoto = 90, kPhotoRadius = 40;

  int roomId = -1;
  Record roomData;  // the game's record, as the last list gave it
  int numberOfPlayers = 0;
  std::vector<std::string> playersFbIds;
  std::vector<std::string> fbImages;  // sprite per seat: a friend's picture or the default
  std::vector<double> fbImagesScales;
  int userTurn = 0;
  long long timeLeft = 0;
  int finishedGame = 0;
  int timedOutGame = 0;
  double firstPhotoX = 0, photoGap = 0, photoScale = 1, photoWidth = 0;
  int isPressed = 0;
  double press_x = 0, press_y = 0;

  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  void OnDestroy() override;
  void OnPress(double px, double py) override;
  void OnLeave() override;
  void OnRelease(double px, double py) override;
  // Only the part of the row inside the list's panel takes touches.
  bool HitTest(double px, double py) const override;

  // Takes a record: the first time the players and pictures too, later only what changes.
  void TakeRecord(const Record& record, bool first_time);
  void LayOutPhotos();
  void FitPhotos();
  void OpenGame();

  // The row's width in the panel.
  double Width() const;

 private:
  FbGamesGrid* grid() const;

  std::vector<PortraitDisc> photo_discs_;  // the players' photos cut to discs
};

}  // namespace zel
