/*
 * Plays game rooms and checks the screens around their turns and their end: the win and lose
 * panels, the hand-over screen between hot seat turns, and leaving or restarting through the back
 * button. Each test fills a RoomSetup, opens a Room from it, moves the game on with reports
 * written into the seat on turn, with taps or with direct calls, and steps frames to watch fades
 * and scene changes. Frame counts rest on 60 frames a second, so 30 frames are half a second.
 * Room::ctl() looks the controller up on each call, so it still works after a restart has replaced
 * the old one.
 */
#include <gtest/gtest.h>

#include "GameRoomFixture.h"
#include "core/SceneCovers.h"
#include "core/Utilities.h"
#include "core/services/WorldPopulator.h"
#include "game/ActionButtons.h"
#include "game/Action_Notification_Pass.h"
#include "game/EndPanelButtons.h"
#include "game/LevelBackButton.h"
#include "game/Lose_Panel.h"
#include "game/Start_Button.h"
#include "game/Timer.h"
#include "game/Win_Panel.h"
#include "support/TestServices.h"

namespace zel::test {
namespace {

// Gives every hidden cell its right letter as a typed one, so that a SolutionSubmitted report
// finds a complete solution. Cells already uncovered are skipped, and the typed ones are not
// marked as guessed.
void TypeSolution(SentencePanel& b) {
  for (SentenceSlot* c : b.Cells())
    if (c->hidden()) {
      c->solvingCharacter = c->character;
      c->isOccupied = 1;
    }
}

// The money goes in before the report, because the report ends the game and builds the win panel
// from it. In a fresh room the seat on turn is the first one.
void HumanSolves(Room& room, long long money) {
  room.on_turn().currentMoney = money;
  TypeSolution(room.board());
  room.Report(SeatActionState::SolutionSubmitted, 1);
}

TEST(WinPanel, CountsTheMoneyWonUpToTheMoneyWithTheBonus) {
  RoomSetup setup;
  setup.bot_type = BotType::Normal;
  Room room(setup);
  HumanSolves(room, 800);
  Win_Panel* panel = room.t->Find<Win_Panel>();
  ASSERT_NE(panel, nullptr);
  Win_Button* forward = room.t->Find<Win_Button>();
  ASSERT_NE(forward, nullptr);
  EXPECT_TRUE(panel->show_money);
  EXPECT_FALSE(panel->show_winner);
  EXPECT_EQ(panel->money_text, "+" + format_money(room.game(), 800));
  // The panel and its button fade in together, 1 per second.
  room.t->Frame(30);
  EXPECT_NEAR(panel->alpha, 0.5, 1e-9);
  EXPECT_EQ(forward->alpha, panel->alpha);
  room.t->Frame(30);
  EXPECT_EQ(panel->alpha, 1);
  EXPECT_EQ(panel->money_scale, Win_Panel::kMoneyFrom);
  // Then the money grows to 0.9 in 0.4 s, turning gold, and at its largest adds the bonus.
  room.t->Frame(12);
  // 0.8 after 12 frames and 0.9 after 24 mean a rise of 0.1 per 12 frames, so the money starts out
  // at 0.7.
  EXPECT_NEAR(panel->money_scale, 0.8, 1e-9);
  EXPECT_EQ(panel->money_text, "+" + format_money(room.game(), 800));
  room.t->Frame(12);
  EXPECT_NEAR(panel->money_scale, 0.9, 1e-9);
  EXPECT_EQ(panel->money_colour, Win_Panel::kMoneyGold);
  // 1100 is the 800 won plus a bonus of 300. The text changes at the peak, which is why it still
  // had to read 800 halfway up.
  EXPECT_EQ(panel->money_text, "+" + format_money(room.game(), 1100));
  // It shrinks back at 0.1 per second, keeping its colour and text.
  room.t->Frame(60);
  EXPECT_NEAR(panel->money_scale, 0.8, 1e-6);
  // The first 60 of these frames bring the scale from 0.8 back to its start; the other 60 show
  // that it rests there.
  room.t->Frame(120);
  EXPECT_EQ(panel->money_scale, Win_Panel::kMoneyFrom);
  EXPECT_EQ(panel->money_colour, Win_Panel::kMoneyGold);
  EXPECT_EQ(panel->money_text, "+" + format_money(room.game(), 1100));
}

// One mode of play and the end panel it should bring. A bot_type of -1 stands for a game without
// bots and a room_id of -1 for one outside web mode, so both together make a hot seat game. The
// button fields are exact counts, and back_x matters only where a back button is expected.
struct PanelCase {
  const char* what;
  int bot_type;
  int room_id;
  bool remote_solves;
  bool money, winner;
  int win_buttons, rematch_buttons, back_buttons;
  double back_x;
};

TEST(WinPanel, ShowsTheButtonsMoneyAndWinnerOfItsMode) {
  const std::vector<PanelCase> cases = {
      {"single player", BotType::Normal, -1, false, true, false, 1, 0, 0, 0},
      {"hot seat", -1, -1, false, false, true, 0, 1, 1, 226},
      {"web mode, this device won", -1, 9, false, true, true, 0, 0, 1, 360},
      {"web mode, a remote player won", -1, 9, true, false, true, 0, 0, 1, 360},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.what);
    RoomSetup setup;
    setup.bot_type = c.bot_type;
    setup.room_id = c.room_id;
    if (c.bot_type == -1) setup.players = SeatEntries(2);
    // SeatEntries names its first seat "GRACZ 1" too, so in web mode the first seat is this
    // device's and the second a remote player's.
    setup.player_name = "GRACZ 1";
    Room room(setup);
    if (c.remote_solves) {
      // Passes the turn to the second seat and stops what that seat would do by itself, so that
      // the solve below is the test's own. The cells are marked guessed instead of typed, as
      // nobody types on this device for a remote player.
      room.ctl().StartNextTurn();
      room.on_turn().StopTurn();
      room.board().MarkAllGuessed();
      room.Report(SeatActionState::SolutionSubmitted, 1);
    } else {
      HumanSolves(room, 500);
    }
    Win_Panel* panel = room.t->Find<Win_Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->show_money, c.money);
    EXPECT_EQ(panel->show_winner, c.winner);
    EXPECT_EQ(room.t->CountOf<Win_Button>(), c.win_buttons);
    EXPECT_EQ(room.t->CountOf<Rematch_Button>(), c.rematch_buttons);
    EXPECT_EQ(room.t->CountOf<Back_Button2>(), c.back_buttons);
    const double h = room.t->game().engine.scene().view().h;
    // The lookup gives null in the single player case, so its back_x of 0 is never compared.
    if (Back_Button2* back = room.t->Find<Back_Button2>()) {
      EXPECT_EQ(back->x, c.back_x);
      EXPECT_EQ(back->y, h - 92);
      EXPECT_EQ(back->alpha, 1);  // shown at once
    }
    if (Rematch_Button* rematch = room.t->Find<Rematch_Button>()) {
      EXPECT_EQ(rematch->x, 495);
    }
    // While the panel is up no action button or notification survives a frame.
    room.t->game().engine.scene().CreateAt<Action_Notification_Pass>(0, 0);
    room.t->Frame();
    EXPECT_EQ(room.t->CountOf<Action_Notification_Base>(), 0);
    EXPECT_EQ(room.t->CountOf<Action_Background_Button>(), 0);
  }
}

TEST(WinPanel, HotSeatRematchRestartsTheRoomWithTheSamePlayers) {
  RoomSetup setup;
  setup.players = SeatEntries(3);
  Room room(setup);
  // A restarted room has a new controller with another id, so the id tells the new room from the
  // old one even though both are the same scene.
  const std::uint64_t first = room.ctl().id();
  HumanSolves(room, 0);
  Rematch_Button* rematch = room.t->Find<Rematch_Button>();
  ASSERT_NE(rematch, nullptr);
  room.t->Tap(rematch->x, rematch->y);
  // The controller can be missing for a while between the two rooms, hence the null check.
  // RunUntil gives the frames it took and a negative number when the limit of 60 runs out.
  ASSERT_GE(room.t->RunUntil(
                [&] {
                  const Game_Controller* c = room.t->Find<Game_Controller>();
                  return c && c->id() != first;
                },
                60),
            0);
  ASSERT_EQ(room.ctl().players.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(room.seat(i).name, "GRACZ " + std::to_string(i + 1));
  EXPECT_EQ(room.ctl().game_finished, 0);
}

TEST(LosePanel, StandsAtOnceAndFadesOnlyItsButtonIn) {
  RoomSetup setup;
  setup.bot_type = BotType::Boss;
  Room room(setup);
  room.ctl().ShowLosePanel();
  Lose_Panel* panel = room.t->Find<Lose_Panel>();
  Lose_Button* button = room.t->Find<Lose_Button>();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(panel->alpha, 1);
  EXPECT_EQ(button->alpha, 0);
  EXPECT_EQ(button->y, room.t->game().engine.scene().view().h - 145);
  // Half the fade in 15 frames makes 2 per second, twice the pace of the win panel's fade.
  room.t->Frame(15);
  EXPECT_NEAR(button->alpha, 0.5, 1e-9);
  room.t->Frame(15);
  EXPECT_EQ(button->alpha, 1);
  // Its press dims its text and leaves for the map.
  room.t->Tap(button->x, button->y);
  EXPECT_EQ(button->text_alpha, 0.5);
  ASSERT_GE(room.t->RunUntilScene("world_1", 60), 0);
}

TEST(HandOver, ComesBeforeEveryHotSeatTurnAndBringsTheButtonsAndTimerAfterThePress) {
  RoomSetup setup;
  setup.players = SeatEntries(2);
  Room room(setup);
  Start_Button* start = room.t->Find<Start_Button>();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->x, 360);
  EXPECT_EQ(start->y, room.t->game().engine.scene().view().h - 222);
  EXPECT_EQ(room.t->CountOf<Action_Background_Button>(), 0);
  // A press while it still fades in does nothing.
  room.t->Frame(10);
  room.t->Tap(start->x, start->y);
  EXPECT_FALSE(start->leaving());
  room.t->Frame(10);
  ASSERT_EQ(start->fade, 1);
  room.t->Tap(start->x, start->y);
  ASSERT_TRUE(start->leaving());
  // The button is destroyed before the checks below, so a handle is kept: it turns null then,
  // where the plain pointer would dangle.
  Handle<Start_Button> h(start);
  // The timer starts only once the screen has faded out.
  room.t->Frame(18);
  EXPECT_EQ(room.t->CountOf<Timer>(), 0);
  EXPECT_EQ(room.t->CountOf<Action_Background_Button>(), 0);
  // The fade out ends on exactly the 19th frame after the press. That one frame removes the start
  // button and brings both the timer and the four action buttons.
  room.t->Frame(1);
  EXPECT_EQ(h.get(), nullptr);
  EXPECT_EQ(room.t->CountOf<Timer>(), 1);
  EXPECT_EQ(room.t->CountOf<Action_Background_Button>(), 4);
  // The next turn hands over again.
  room.Report(SeatActionState::TurnPassed);
  EXPECT_EQ(room.t->CountOf<Start_Button>(), 1);
}

// One way of playing, the flags set before leaving and the flags the map should then find.
struct LeaveCase {
  const char* what;
  int bot_type, room_id, reconnect, multiplayer_flag;
  int open_multiplayer_before;  // so that a flag left alone shows
  int open_multiplayer, open_fb;
};

TEST(Leaving, GoesToTheMapOnceWithTheFlagsForReopeningMenus) {
  // Where leaving writes the multiplayer flag, it starts at the opposite of the expected value: 1
  // becomes 0 for single player, 0 becomes 1 for hot seat and web mode. The Facebook case starts
  // and ends at 1 with multiplayer_flag 0, so a flag cleared by mistake would show.
  const std::vector<LeaveCase> cases = {
      {"single player", BotType::Normal, -1, 0, 0, 1, 0, 0},
      {"hot seat", -1, -1, 0, 1, 0, 1, 0},
      {"web mode", -1, 9, 0, 1, 0, 1, 0},
      {"Facebook game: only its own flag", -1, 9, 1, 0, 1, 1, 1},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    RoomSetup setup;
    setup.bot_type = c.bot_type;
    setup.room_id = c.room_id;
    if (c.bot_type == -1) setup.players = SeatEntries(2);
    setup.player_name = "GRACZ 1";
    Room room(setup);
    // A bare map: its controller would act on the flags (and clear them) as it opens.
    room.game().SetWorldPopulator(nullptr);
    Globals& g = room.game().globals;
    // The Facebook case opens as a plain web room; this flag, set after the room has opened, is
    // what makes it a Facebook game for the leaving code.
    g.reconectInternetMode = c.reconnect;
    g.IsMultiplayerGameMode = c.multiplayer_flag;
    g.OpenRoomWithMultiplayerMenu = c.open_multiplayer_before;
    LevelBackButton& back = *room.ctl().backButton.get();
    back.LeaveGame();
    room.t->Back();  // the back key during the fade changes nothing
    back.LeaveGame();
    back.RestartGame();  // nor does a restart: two scene changes must not race
    EXPECT_EQ(room.t->CountOf<LeaveRoomAnimation>(), 1);
    ASSERT_GE(room.t->RunUntilScene("world_1", 60), 0);
    EXPECT_EQ(g.OpenRoomWithMultiplayerMenu, c.open_multiplayer);
    EXPECT_EQ(g.OpenRoomWithFbGames, c.open_fb);
    EXPECT_EQ(g.IsMultiplayerGameMode, 0);
  }
}

TEST(Leaving, RestartWaitsForAnOpenRateAppPanelAndStartsOnce) {
  RoomSetup setup;
  setup.bot_type = BotType::MiniBoss;
  Room room(setup);
  // A reference into the recording menus the game now uses, so that changing it below opens and
  // closes the panel for the game as well.
  bool& panel_open = Provide<RecordingMenus>(room.game(), &Game::SetMenus).rate_panel_open;
  panel_open = true;
  const std::uint64_t first = room.ctl().id();
  LevelBackButton& back = *room.ctl().backButton.get();
  back.RestartGame();
  back.RestartGame();
  // Two seconds with the panel open: the requests must stay pending, with neither a fade nor a new
  // room.
  room.t->Frame(120);
  EXPECT_EQ(room.t->CountOf<LeaveRoomAnimation>(), 0);
  EXPECT_EQ(room.ctl().id(), first);
  panel_open = false;
  ASSERT_GE(room.t->RunUntil([&] { return room.t->Find<LeaveRoomAnimation>() != nullptr; }, 5), 0);
  int restarts = 0;
  std::uint64_t seen = first;
  // Runs the full 90 frames instead of stopping at the first new controller, so that a second
  // restart left over from the doubled request would be counted. Each new id becomes the one to
  // compare with.
  for (int f = 0; f < 90; ++f) {
    room.t->Frame();
    const Game_Controller* c = room.t->Find<Game_Controller>();
    if (c && c->id() != seen) {
      ++restarts;
      seen = c->id();
    }
  }
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(room.t->SceneName(), "Level");
}

TEST(Leaving, TheBackButtonIgnoresPressesWhileTheWheelIsShown) {
  RoomSetup setup;
  setup.players = SeatEntries(2);
  Room room(setup);
  room.t->Frame(20);
  // This report brings the wheel up. A press that counted would start the leaving animation, so
  // its absence below shows that the tap was ignored.
  room.Report(SeatActionState::SpinRequested);
  LevelBackButton& back = *room.ctl().backButton.get();
  room.t->Tap(back.x + 40, back.y + 40);
  EXPECT_EQ(room.t->CountOf<LeaveRoomAnimation>(), 0);
}

}  // namespace
}  // namespace zel::test
