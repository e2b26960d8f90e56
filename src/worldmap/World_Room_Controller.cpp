/*
 * Runs a world map from entry to exit. OnCreate loads the world's names and path, lays out the
 * buttons from the saved progress and sets the first scroll position. The global touch handlers
 * only record the finger and the flick; OnStep turns them into movement of drawy, and the view is
 * derived from drawy alone. Leaving goes through a covering animation and a timer that changes the
 * scene once the cover is done. Most input paths ask the menu gate first.
 */
#include "worldmap/World_Room_Controller.h"

#include <algorithm>
#include <cmath>

#include "core/Language.h"
#include "core/MapScenery.h"
#include "core/Names.h"
#include "core/SceneCovers.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "core/WorldHelpers.h"
#include "core/services/OnlineClient.h"
#include "core/ui/MenuGates.h"
#include "core/ui/MenuOverlay.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "engine/SceneLayout.h"
#include "worldmap/Level_Button.h"
#include "worldmap/New_World_Animation.h"
#include "worldmap/Options_Panel.h"
#include "worldmap/SignInOverlayBack.h"
#include "worldmap/Top_Panel.h"
#include "worldmap/Top_Panel_Tab.h"

namespace zel {

namespace {
enum Timer { kNextWorld = 0, kLeaveForNextWorld = 1, kLeaveForLevel = 2 };
constexpr double kNextWorldDelay = 1.0;     // seconds the finished map shows before it covers
constexpr double kActiveAboveBottom = 100;  // the active button's distance over the view bottom
constexpr double kNoDragBelowTabs = 100;
// With path_step_precision at 0.002 the samples run from 0 to 499 * 0.002 = 0.998.
constexpr int kPathDots = 500;
}  // namespace

World_Room_Controller::~World_Room_Controller() {
  // The map music ends with the map.
  if (music_ >= 0) game().audio.Stop(music_);
}

void World_Room_Controller::OnCreate() {
  depth = MapDepth::Path;
  Globals& g = globals();
  UserPreferences& prefs = game().userPreferences();
  g.MainMenuEnters += 1;
  if (g.PlayNewWorldAnimation)
    scene().Create<New_World_Animation>();
  else
    scene().Create<EnterRoomAnimation>();

  // The scroll range is what the view cannot show at once: a 5000-high scene in a 1920-high view
  // gives 3080.
  topline = scene().height() - scene().view().h;
  exit_animation = 0;

  // Read before SetUpLevelButtons, which may move the saved world on; names, path and colour must
  // stay those of the map still on screen.
  int world = prefs.currentWorld;
  names = loadNamesForWorld(game(), world);
  world_path = &get_path_for_world(game(), world);
  path_colour = GetPathColourForWorld(game());
  dots_.clear();
  for (int i = 0; i < kPathDots; ++i) dots_.push_back(world_path->At(i * path_step_precision));

  // Needs names and topline set, and exit_animation already cleared, since it may set that to 1.
  SetUpLevelButtons();
  OpenProfileChooserIfNeeded();
  top_panel = scene().Create<Top_Panel>();
  StartMapMusic();

  double tab_height = 0;
  if (auto* tab = scene().First<MultiPlayerButton>()) tab_height = tab->TabHeight();
  // A press above this screen y starts no drag. With the fallback heights it is 149 + 110 + 100 =
  // 359.
  max_click_position_y = top_panel->multiPlayerButtonPosY + tab_height + kNoDragBelowTabs;

  // Sets the lights as a press on the multiplayer tab would, but without the click or the gate
  // check.
  for (int* flag : {&g.OpenRoomWithMultiplayerMenu, &g.OpenRoomWithFbGames}) {
    if (!*flag) continue;
    auto* multi = scene().First<MultiPlayerButton>();
    auto* single = scene().First<SinglePlayerButton>();
    if (multi) multi->pressedAlphaTarget = 1;
    if (single) single->pressedAlphaTarget = 0;
    if (multi) multi->OpenMultiplayerMenu();
  }

  // The flag is cleared only once an upload is requested; without a player id or name it stays
  // set.
  if (g.SaveUserProgress == 1 && !g.googlePlayerId.empty() && !g.playerName.empty()) {
    game().online().UploadProgress(game());
    g.SaveUserProgress = 0;
  }
}

// A player without a profile chooses one before anything else on the map.
void World_Room_Controller::OpenProfileChooserIfNeeded() {
  if (game().userPreferences().user_gender == -1) game().online().OpenProfileChooser(game());
}

void World_Room_Controller::SetUpLevelButtons() {
  UserPreferences& prefs = game().userPreferences();
  std::vector<Level_Button*> buttons = scene().All<Level_Button>();
  // Larger y is lower on the map, so the lowest button becomes level 0. The stable sort keeps
  // buttons of equal y in scene order.
  std::stable_sort(buttons.begin(), buttons.end(),
                   [](const Level_Button* a, const Level_Button* b) { return a->y > b->y; });
  size_t next_name = 0;
  for (size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->level_id = static_cast<int>(i);
    // Buttons with bot_type 1 use up no name: if the second of three is one, the third gets the
    // second name. When the names run out, the rest keep the city_name they have.
    if (buttons[i]->bot_type != 1 && next_name < names.size())
      buttons[i]->city_name = names[next_name++];
  }

  int n = static_cast<int>(buttons.size());
  int level = prefs.currentLevelId;
  // currentLevelId is the index of the level to play next: 3 finishes buttons 0 to 2 and activates
  // button 3. A value equal to the button count means the world is done.
  if (level < n) {
    for (int i = 0; i < level; ++i) buttons[i]->ShowFinished();
    buttons[level]->ShowActive();
  } else {
    for (Level_Button* b : buttons) b->ShowFinished();
    if (prefs.currentWorld < globals().allWorldsNumber) {
      // Progress is saved before the delay starts, so closing the app while the finished map shows
      // does not lose the step to the next world.
      prefs.currentLevelId = 0;
      prefs.currentWorld += 1;
      SaveUserPreferences(game());
      exit_animation = 1;
      SetTimer(kNextWorld, SecondsToFrames(kNextWorldDelay));
    }
  }

  if (prefs.currentWorld >= globals().allWorldsNumber)
    if (auto* top_end = scene().First<World_1_Clouds>())
      top_end->text = GetString(game(), "singleplayer_new_worlds_soon");

  level = prefs.currentLevelId;
  // In a 5000-high scene with a 1920-high view, a button at y 3900 gives drawy 5000 - 3900 - 100 =
  // 1000; the view then spans 2080 to 4000, with the button 100 above its bottom. The clamp needs
  // a scene at least as high as the view, or its limits would cross.
  if (level < n)
    drawy =
        std::clamp(scene().height() - buttons[level]->y - kActiveAboveBottom, bottomline, topline);
  else
    drawy = topline;
  scene().view().y = topline - drawy;
}

void World_Room_Controller::OnTimer(int n) {
  switch (n) {
    case kNextWorld:
      scene().Create<LeaveRoomAnimation>();
      globals().PlayNewWorldAnimation = 1;
      // The wait equals the cover's length, so the scene changes behind a closed cover.
      SetTimer(kLeaveForNextWorld, LeaveRoomAnimation::LeaveFrames());
      break;
    case kLeaveForNextWorld:
      // SetUpLevelButtons has already raised currentWorld, so this is the new world's room.
      game().engine.GotoScene(GetRoomForCurrentWorld(game().userPreferences().currentWorld));
      break;
    case kLeaveForLevel:
      game().engine.GotoScene("Level");
      break;
  }
}

void World_Room_Controller::GoToLevel() {
  scene().Create<LeaveRoomAnimation>();
  SetTimer(kLeaveForLevel, LeaveRoomAnimation::LeaveFrames());
}

double World_Room_Controller::FingerSceneY() const {
  return scene().view().y + finger_screen_y_;
}

void World_Room_Controller::OnGlobalPress(double, double py) {
  const View& v = scene().view();
  if (!MainMenuControllEnable(game()) || MultiPlayerMenuOpen(game())) return;
  if (py - v.y < max_click_position_y) return;
  finger_screen_y_ = py - v.y;
  isPressed = 1;
  mouse_pressedy = mouse_origy = py;
  mouse_time = game().engine.now_micros();
  flicked = 0;
  lastFrameDistance = 0;
  moveDistance = 0;
}

void World_Room_Controller::OnGlobalMove(double, double py) {
  // Kept relative to the screen because ApplyScroll moves the view under a resting finger; a
  // stored scene y would go stale.
  finger_screen_y_ = py - scene().view().y;
}

void World_Room_Controller::OnGlobalRelease(double, double py) {
  if (!MainMenuControllEnable(game()) || !isPressed) return;
  finger_screen_y_ = py - scene().view().y;
  isPressed = 0;
  rubberbanding = 0;
  ReleaseFlick();
}

// Turns a quick drag into a flick, stronger the shorter the touch lasted. Take a drag from 1500
// that moved the map by 100: the finger's scene y is 1500 again, so d = 1500 - 1600 = -100. After
// 200 ms flicked is -(500 - 200) = -300, and the sign change makes it 300, so drawy goes on
// growing as it did in the drag. Less than 5 units, or 500 ms and more, gives no flick.
void World_Room_Controller::ReleaseFlick() {
  double d = FingerSceneY() - (mouse_origy + moveDistance);
  if (std::abs(d) < 5) return;
  double ms = (game().engine.now_micros() - mouse_time) / 1000.0;
  if (ms < acceleratedFlickMinimalTime) flicked = -(acceleratedFlickMinimalTime - ms);
  if (d < 0) flicked = -flicked;
}

void World_Room_Controller::OnStep() {
  if (!MainMenuControllEnable(game())) {
    // The finger is dropped; a running flick or band waits for the gate to open.
    isPressed = 0;
    return;
  }
  ApplyScroll(delta_time_sec(game()));
}

void World_Room_Controller::ApplyScroll(double dt) {
  if (isPressed) {
    double finger = FingerSceneY();
    // The last distance is added back because the view moved by it, shifting the finger's scene y
    // the other way. A finger going from 1500 to 1600 gives 100; held still, it next reads 1500,
    // and (1500 - 1600) + 100 = 0 stops the map.
    lastFrameDistance = (finger - mouse_pressedy) + lastFrameDistance;
    drawy += lastFrameDistance;
    moveDistance += lastFrameDistance;
    mouse_pressedy = finger;
  }
  // The decay is per step, while the movement scales with dt. A flick of 300 falls to 270 and
  // moves 270 * 7.5 / 60 = 33.75 units in a sixtieth of a second. It pauses while the band pulls.
  if (flicked != 0 && rubberbanding == 0) {
    flicked *= scrollDecceleration;
    drawy += flicked * scrollSpeed * dt;
  }
  // The map may rest up to add_top_offset beyond the scene's top edge, where the view's y is -180.
  double upper = topline + add_top_offset;
  if (drawy > upper) {
    // A held finger may keep the map past the limit; the pull back starts on release. At 60 units
    // over, a sixtieth of a second takes off 60 * 5 / 60 = 5.
    if (!isPressed) {
      rubberbanding = 1;
      drawy -= (drawy - upper) * rubberBandingDecceleration * dt;
      if (drawy - upper <= kBandSnap) {
        drawy = upper;
        rubberbanding = 0;
        flicked = 0;
      }
    }
  } else if (drawy < bottomline && !isPressed) {
    rubberbanding = 1;
    drawy += (bottomline - drawy) * rubberBandingDecceleration * dt;
    if (bottomline - drawy <= kBandSnap) {
      drawy = bottomline;
      rubberbanding = 0;
      flicked = 0;
    }
  }
  // The hard stop for finger and flick alike: 72 units past either resting limit.
  drawy = std::clamp(drawy, bottomline + max_bottom_line, upper + max_top_line);
  scene().view().y = topline - drawy;
}

void World_Room_Controller::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  for (const Path::Point& p : dots_) {
    // Dots out of sight are skipped; they would draw nothing.
    if (p.y + kPathDotRadius < v.y || p.y - kPathDotRadius > v.y + v.h) continue;
    canvas.FillCircle(p.x, p.y, kPathDotRadius, path_colour);
  }
}

void World_Room_Controller::StartMapMusic() {
  // Ends a loop still running, so that a restart cannot play two at once.
  StopMapMusic();
  music_ = PlayMusic(game(), "snd_world_loop", 1);
}

void World_Room_Controller::StopMapMusic() {
  if (music_ >= 0) game().audio.Stop(music_);
  // -1 means no loop is held, which keeps the destructor from stopping the old handle again.
  music_ = -1;
}

void World_Room_Controller::OnBackUp() {
  if (MultiPlayerMenuOpen(game())) return;
  // The open options panel takes the key itself: one press lets one popup pass, not two.
  if (scene().Exists<Options_Panel>()) return;
  HideSignInOverlaysByBackKey(game());
  // The key quits only while the gate is open; otherwise it has done no more than hide the sign-in
  // overlays.
  if (MainMenuControllEnable(game())) game().device().Quit();
}

}  // namespace zel
