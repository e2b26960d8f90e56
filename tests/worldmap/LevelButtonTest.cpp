/*
 * Boots world 1's map with chosen progress through EnterWorld, then checks what the map made of
 * it: each button's id, frame and label, where the view rests, and what a press starts. Buttons
 * are addressed by their index in ButtonsInOrder, which sorts by level_id, so index and id stand
 * for the same level. EnterWorld writes the progress before it opens the scene, because the layout
 * is read from it on entry. Each test builds its own TestGame, so no progress or globals carry
 * over between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "MapHarness.h"
#include "PlayLevel.h"
#include "core/Globals.h"
#include "core/SceneCovers.h"
#include "core/UserPreferences.h"
#include "engine/Constants.h"
#include "worldmap/Front_Glow.h"
#include "worldmap/Level_Button.h"

namespace zel::test {

TEST(LevelButtons, LaidOutFromTheProgressWithPlaceNamesOnBossesOnly) {
  TestGame t(MapOptions());
  EnterWorld(t, 1, 5, 0);
  auto buttons = ButtonsInOrder(t);
  ASSERT_EQ(buttons.size(), 15u);
  // The scenery and the map's own layer between them know every kind of the layout.
  EXPECT_EQ(t.game().log.CountContaining("unknown kind"), 0);
  std::vector<std::string> names;
  for (size_t i = 0; i < buttons.size(); ++i) {
    Level_Button* b = buttons[i];
    EXPECT_EQ(b->level_id, static_cast<int>(i));
    // y grows downwards, so a higher id needs a smaller y.
    if (i > 0) {
      EXPECT_LT(b->y, buttons[i - 1]->y) << "ids grow up the map";
    }
    // With level 5 current, ids 0 to 4 are finished, 5 is active and 6 to 14 are locked.
    int expected_frame = i < 5    ? Level_Button::kFrameFinished
                         : i == 5 ? Level_Button::kFrameActive
                                  : Level_Button::kFrameLocked;
    EXPECT_EQ(b->frame, expected_frame) << i;
    EXPECT_EQ(b->isFinished, i < 5 ? 1 : 0) << i;
    EXPECT_EQ(b->isActive, i == 5 ? 1 : 0) << i;
    // Plain levels must carry no name; the names of the others are gathered in id order, so the
    // list below checks their order up the map too.
    if (b->bot_type == 1) {
      EXPECT_EQ(b->city_name, "") << i;
    } else {
      names.push_back(b->city_name);
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Płock", "Siedlce", "Radom", "Warszawa"}));
  EXPECT_EQ(buttons.back()->bot_type, 3);

  // The active button stands 100 units above the view's bottom edge.
  const View& v = t.game().engine.scene().view();
  EXPECT_DOUBLE_EQ(v.y + v.h - buttons[5]->y, 100);
}

TEST(LevelButtons, FirstStartRestsTheViewOnTheMapsBottomWhenTheFirstButtonIsLow) {
  TestGame t(MapOptions());
  EnterWorld(t, 1, 0);
  auto* c = t.Find<World_Room_Controller>();
  auto buttons = ButtonsInOrder(t);
  // drawy counts up from the map's bottom: this value puts the view's lower edge 100 units below
  // the button. A first button less than 100 above the bottom makes it negative, and the clamp
  // then rests the view at 0.
  double wanted = t.game().engine.scene().height() - buttons[0]->y - 100;
  EXPECT_DOUBLE_EQ(c->drawy, std::clamp(wanted, 0.0, c->topline));
  EXPECT_EQ(buttons[0]->isActive, 1);
}

TEST(LevelButtons, LabelsShowProgressAndPickTheirArtAndSide) {
  TestGame t(MapOptions());
  EnterWorld(t, 1, 14, 2);  // the boss is active after two won games
  auto buttons = ButtonsInOrder(t);
  Level_Button* boss = buttons[14];
  EXPECT_EQ(boss->ProgressText(), "2/5");
  // A finished level shows its full count, whatever the two games won on the active level.
  EXPECT_EQ(buttons[3]->ProgressText(), "3/3");  // a finished mini-boss
  EXPECT_EQ(t.CountOf<Front_Glow>(), 1);

  TestGame early(MapOptions());
  EnterWorld(early, 1, 0);
  EXPECT_EQ(ButtonsInOrder(early)[3]->ProgressText(), "0/3");  // a locked mini-boss
  EXPECT_EQ(early.CountOf<Front_Glow>(), 0);

  Level_Button* b = buttons[3];
  struct Row {
    std::string name;
    const char* art;
  };
  for (const Row& r : {Row{"Zakopane", "spr_level_label_short"},     // 8 letters
                       Row{"Wieliczka", "spr_level_label_long"},     // 9
                       Row{"Łódź Ąęść", "spr_level_label_long"}}) {  // 9, counted as letters
    // The art is chosen from the name at each call, so one button can serve all the rows. The
    // switch to the long label lies between 8 and 9 letters.
    b->city_name = r.name;
    EXPECT_EQ(b->LabelSprite(), r.art) << r.name;
  }
  const View& v = t.game().engine.scene().view();
  // Exactly mid-screen still keeps the label on the right; one unit further moves it to the left.
  for (auto [x, left] : {std::pair{v.w / 2, false}, {v.w / 2 + 1, true}, {200.0, false}}) {
    b->x = x;
    EXPECT_EQ(b->LabelOnLeft(), left) << x;
  }

  TestGame pt(MapOptions("pt"));
  EnterWorld(pt, 1, 0);
  EXPECT_EQ(ButtonsInOrder(pt)[3]->LabelSprite(), "spr_level_label_progress");
}

TEST(LevelButtons, OnlyTheActiveButtonStartsItsLevelAndOnlyWithTheGateOpen) {
  TestGame t(MapOptions());
  EnterWorld(t, 1, 3);
  auto buttons = ButtonsInOrder(t);
  auto* c = t.Find<World_Room_Controller>();
  // Puts the view's top 1000 units above the active button. The frame that follows lets the view
  // take the new drawy before any tap is aimed by it.
  c->drawy = c->topline - (buttons[3]->y - 1000);  // the active button mid-screen
  t.Frame();
  const View& v = t.game().engine.scene().view();
  for (int i : {2, 4}) {  // finished, locked
    // Both neighbours must be on screen, or a tap without effect would prove nothing about their
    // state.
    ASSERT_GT(buttons[i]->y, v.y + 400);
    ASSERT_LT(buttons[i]->y, v.y + v.h);
    t.Tap(buttons[i]->x, buttons[i]->y);
    EXPECT_EQ(t.CountOf<LeaveRoomAnimation>(), 0) << i;
  }
  // The overlay closes the gate, so even the active button must ignore this tap. It is destroyed
  // before the slide below, which leaves the slide alone to explain why no level starts.
  auto* panel = t.game().engine.scene().Create<TestOverlay>(MenuOverlayKind::Options_Panel, true);
  t.Tap(buttons[3]->x, buttons[3]->y);
  EXPECT_EQ(t.CountOf<LeaveRoomAnimation>(), 0);
  panel->Destroy();
  // A finger that slides off the button cancels.
  t.Press(buttons[3]->x, buttons[3]->y);
  t.Move(buttons[3]->x + 300, buttons[3]->y);
  t.Release(buttons[3]->x + 300, buttons[3]->y);
  EXPECT_EQ(t.CountOf<LeaveRoomAnimation>(), 0);
  EXPECT_EQ(buttons[3]->isPressed, 0);
}

TEST(LevelButtons, StartLevelHandsTheGameRoomASinglePlayerGame) {
  TestGame t(MapOptions());
  EnterWorld(t, 1, 3);  // a mini-boss level
  Globals& g = t.globals();
  // Leftovers of an online game, which starting a level from the map must clear. The bot type
  // starts at -1 so that the 2 expected later can only come from the button.
  g.players = {Record{{"name", "A"}}, Record{{"name", "B"}}};
  g.roomIdInternet = 77;
  g.reconectInternetMode = 1;
  g.currentBotType = -1;
  Level_Button* b = ButtonsInOrder(t)[3];
  ASSERT_EQ(b->bot_type, 2);
  t.Press(b->x, b->y);
  EXPECT_EQ(b->isPressed, 1);
  t.Release(b->x, b->y);
  EXPECT_EQ(g.currentBotType, 2);
  EXPECT_EQ(g.roomIdInternet, -1);
  EXPECT_TRUE(g.players.empty());
  EXPECT_EQ(g.reconectInternetMode, 0);
  // The button's centre is stored as a rounded scene y.
  EXPECT_EQ(t.game().userPreferences().currentWorldCenterY, std::round(b->y + b->HalfHeight()));
  EXPECT_EQ(t.CountOf<LeaveRoomAnimation>(), 1);
  EXPECT_EQ(MainMenuControllEnable(t.game()), 0);
  const auto& started = t.game().audio.started();
  EXPECT_TRUE(
      std::any_of(started.begin(), started.end(), [](auto& s) { return s.first == "ClickSound"; }));
  // The room opens TimeToLeaveRoom after the cover began.
  t.Frame(LeaveRoomAnimation::LeaveFrames() - 2);
  EXPECT_EQ(t.SceneName(), "world_1");
  t.Frame(1);
  // Either outcome shows that the room change was asked for on this very frame: the scene opens if
  // the engine has it, otherwise the engine logs its absence once.
  if (t.game().engine.HasScene("Level"))
    EXPECT_EQ(t.SceneName(), "Level");
  else
    EXPECT_EQ(t.game().log.CountContaining("no scene named Level"), 1);
}

TEST(LevelButtons, ButtonsAtOneHeightKeepTheScenesOrder) {
  TestGame t(MapOptions());
  EnterWorld(t, 1, 0);
  auto* c = t.Find<World_Room_Controller>();
  // Taken straight from the scene, since ButtonsInOrder would sort by the very ids under test.
  auto in_scene = t.game().engine.scene().All<Level_Button>();
  ASSERT_GE(in_scene.size(), 3u);
  // With every y equal, height decides nothing, and the ids must fall back on the scene's order
  // when the layout is run again.
  for (Level_Button* b : in_scene) b->y = 3000;
  c->SetUpLevelButtons();
  for (size_t i = 0; i < in_scene.size(); ++i)
    EXPECT_EQ(in_scene[i]->level_id, static_cast<int>(i));
}

}  // namespace zel::test
