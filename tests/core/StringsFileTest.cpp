#include <gtest/gtest.h>

#include <sstream>

#include "Fixture.h"
#include "core/Language.h"
#include "core/MapScenery.h"
#include "core/Utilities.h"
#include "support/Harness.h"

namespace zel::test {

// Every text the game asks for, in every language, is there and not empty.
TEST(StringsFile, EveryTextInEveryLanguage) {
  // The 77 fixed ids and the consent texts of the three partners.
  std::istringstream ids(
      "RODO_CancelConsent_Sucessfully RODO_InfoPanel_AgreementButtonText "
      "RODO_InfoPanel_CaptionText_1 RODO_InfoPanel_CaptionText_2 "
      "RODO_InfoPanel_DisagreementButtonText RODO_InfoPanel_MainText RODO_Menu_CancelConsent "
      "RODO_Menu_Privacy_Button RODO_Menu_Privacy_Title avatar_change_button avatar_change_man "
      "avatar_change_popup avatar_change_woman cancel_button currency_suffix disconnect_panel_1 "
      "disconnect_panel_2 facebook_add_game_button facebook_button_1 facebook_button_2 "
      "facebook_end_game facebook_friends_move_1 facebook_friends_move_2 "
      "facebook_invite_friends_title facebook_no_time_left_1 facebook_no_time_left_2 "
      "facebook_start_game facebook_tables facebook_your_move fast_game_button "
      "fast_game_searching_games fast_game_searching_players gameroom_buy_vowel "
      "gameroom_choose_letter gameroom_forward_button gameroom_friends_move "
      "gameroom_no_consonants gameroom_no_vowels gameroom_pass_button gameroom_play_again_button "
      "gameroom_player_index_turn gameroom_solve_button gameroom_solve_panel "
      "gameroom_spin_button gameroom_start_turn gameroom_vowel_button gameroom_your_move_panel "
      "hot_seat_back_button hot_seat_button hot_seat_description hot_seat_play_button "
      "hot_seat_players hot_seat_rematch_button multiplayer_description multiplayer_game "
      "next_level_text nick_change_bad_word nick_change_button nick_change_exist "
      "nick_change_popup no_internet_panel_1 no_internet_panel_2 ok_button options "
      "options_rateapp player_index privacy_politics_button prize_panel_hint ranking_panel "
      "rateapp_panel_1 rateapp_panel_2 server_problem_panel_1 server_problem_panel_2 single_game "
      "singleplayer_new_worlds_soon singleplayer_you world_text "
      "RODO_InfoPanel_AgreementText_cluify RODO_InfoPanel_AgreementText_addapptr "
      "RODO_InfoPanel_AgreementText_google ");

  for (std::string lang : {"pl", "pt", "hr", "ru"}) {
    TestGame t({.boot = false});
    t.globals().LanguageCode = lang;
    std::istringstream list(ids.str());
    for (std::string id; list >> id;) EXPECT_NE(GetString(t.game(), id), "") << lang << " " << id;
    // The suffix brings its own space: "1 500 zł", not "1 500zł".
    EXPECT_EQ(GetString(t.game(), "currency_suffix").substr(0, 1), " ") << lang;
    EXPECT_EQ(t.game().log.CountContaining("strings_"), 0) << lang;
  }
}

// A damaged strings file costs the texts it lacks, never the game.
TEST(StringsFile, BrokenLinesAndMissingTexts) {
  ScratchDir data;
  WriteFile(data.path() / "Languages/strings_pl.ini",
            "[options]\n"
            "text Opcje\n"  // no "=": skipped
            "[ok_button]\n"
            "=OK\n"  // no key
            "[cancel_button]\n"
            "tekst=Anuluj\n"  // the wrong key
            "[world_text]\n"
            "text=Świat\n");
  TestGame t({.data_dir = data.path()});
  Game& g = t.game();
  for (const char* id : {"options", "ok_button", "cancel_button", "next_level_text"})
    EXPECT_EQ(GetString(g, id), "") << id;
  EXPECT_EQ(GetString(g, "world_text"), "Świat");
  EXPECT_EQ(g.log.CountContaining("strings_pl.ini:2"), 1);
  EXPECT_EQ(g.log.CountContaining("strings_pl.ini:4"), 1);
  EXPECT_EQ(format_money(g, 1500), "1 500");

  // The map's top clouds then have no text to show, and the map still draws.
  ASSERT_GT(t.RunUntilScene("world_1"), 0);
  ASSERT_NE(t.Find<World_1_Clouds>(), nullptr);
  EXPECT_EQ(t.Find<World_1_Clouds>()->text, "");
  t.game().engine.scene().view().y = 0;
  EXPECT_TRUE(t.Screenshot("world_1_top_without_texts"));
}

TEST(StringsFile, NoFileForTheLanguage) {
  ScratchDir data;
  WriteFile(data.path() / "Languages/strings_pl.ini", "[options]\ntext=Opcje\n");
  TestGame t({.language = "ru", .desktop_build = false, .data_dir = data.path()});
  EXPECT_EQ(t.globals().LanguageCode, "ru");
  EXPECT_EQ(GetString(t.game(), "options"), "");
  EXPECT_EQ(format_money(t.game(), 20000), "20 000");
  EXPECT_GT(t.RunUntilScene("world_1"), 0);
}

}  // namespace zel::test
