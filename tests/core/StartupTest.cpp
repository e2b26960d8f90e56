/*
 * Starts whole test games and checks what startup leaves behind: the order and timing of the
 * scenes, the globals, the saved preferences and the sentence-order files. A TestGame boots as it
 * is constructed unless `boot` is false, so anything startup reads must be set through its options
 * or before an explicit Boot. Frame and RunUntilScene then advance the game, and each count
 * RunUntilScene returns starts where the previous call stopped. Games given the same files folder
 * share saved state, which is how one start can meet the record of an earlier one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Fixture.h"
#include "core/Globals.h"
#include "core/LoadingController.h"
#include "core/SceneCovers.h"
#include "core/Sentences.h"
#include "core/UserPreferences.h"
#include "support/Harness.h"
#include "support/TestServices.h"

namespace zel::test {

TEST(Startup, TimelineInFrames) {
  TestGame t;
  EXPECT_EQ(t.SceneName(), "Loading");
  // 10 frames to the warm-up and sign-in (which ends at once here), then the 0.4 s wait.
  EXPECT_EQ(t.RunUntilScene("Logo"), 10 + 24);
  // 0.5 s fade-out + 2.2 s splash + 0.4 s to the change.
  EXPECT_EQ(t.RunUntilScene("world_1"), 186);
}

TEST(Startup, FinishLoadingTwiceChangesTheSceneOnceAfterTheLastCall) {
  // With this sign-in in place, the two calls below are the only ones that end the loading, as the
  // count of two LeaveRoomAnimation objects confirms.
  TestGame t({.wire = [](Game& g) { g.SetOnline(std::make_unique<EndlessSignIn>()); }});
  t.Frame(20);
  ASSERT_EQ(t.SceneName(), "Loading");
  FinishLoadingIfLoading(t.game());
  t.Frame(12);  // 0.2 s
  FinishLoadingIfLoading(t.game());
  EXPECT_EQ(t.CountOf<LeaveRoomAnimation>(), 2);
  // The first call's 24-frame wait would have run out 12 frames after the second call. Still being
  // in Loading after 23 shows that the second call started the wait afresh, so the change comes on
  // frame 24.
  t.Frame(23);
  EXPECT_EQ(t.SceneName(), "Loading");
  t.Frame(1);
  EXPECT_EQ(t.SceneName(), "Logo");
  EXPECT_EQ(t.RunUntilScene("world_1"), 186);  // and no second change to Logo
}

TEST(Startup, DesktopIdentityServerFolderAndAdClientByLanguage) {
  struct Row {
    std::string device_language;
    bool desktop;
    std::string lang, folder;
  };
  // The rows cover a language with its own folder, the desktop build overriding the device's
  // language with Polish, and two device languages mapped to a related one. Polish uses the folder
  // without a suffix.
  for (const Row& r :
       {Row{"pt", false, "pt", "zelmora_pt/"}, Row{"pt", true, "pl", "zelmora/"},
        Row{"sr", false, "hr", "zelmora_hr/"}, Row{"kk", false, "ru", "zelmora_ru/"}}) {
    TestGame t({.language = r.device_language, .desktop_build = r.desktop});
    t.Frame();
    EXPECT_EQ(t.globals().LanguageCode, r.lang) << r.device_language;
    const std::string& url = t.globals().gameServerUrl;
    // Only the tail is compared, so the host does not matter. The tail still tells the folders
    // apart: the last 8 characters of "zelmora_pt/" are "mora_pt/", not "zelmora/".
    EXPECT_EQ(url.substr(url.size() - r.folder.size()), r.folder);
    EXPECT_EQ(t.globals().googlePlayerId, r.desktop ? "22222" : "");
    EXPECT_EQ(t.globals().playerName, r.desktop ? "DESKTOP2" : "");
    EXPECT_EQ(t.globals().ignoreGooglePlay, r.desktop ? 1 : 0);
    EXPECT_EQ(t.game().userPreferences().lang, r.lang);
    // The logo the Logo scene will show is among the art warmed up at start.
    const auto art = t.game().engine.SceneArt("Logo");
    EXPECT_NE(std::find(art.begin(), art.end(), "spr_logo_" + r.lang), art.end()) << r.lang;
  }
}

TEST(Startup, AnalyticsStartOnlyOnPhones) {
  for (std::string os : {"android", "ios", "desktop"}) {
    TestGame t({.os = os, .desktop_build = os == "desktop"});
    auto& events = t.scripted().analytics->events;
    bool phone = os != "desktop";
    // ASSERT leaves the test on a mismatch, so events[0] is not read from an empty list. No frame
    // has run yet: the event is sent during boot.
    ASSERT_EQ(events.size(), phone ? 1u : 0u) << os;
    if (phone) {
      EXPECT_EQ(events[0].category, "Inicjalizacja");
    }
  }
}

TEST(Startup, ContestRunsThroughItsLastDay) {
  // Boot is held back so that the clock can be set first. The two games start one minute apart, on
  // either side of midnight.
  TestGame on({.boot = false});
  on.device().SetNow(2018, 4, 15, 23, 59);
  on.game().Boot();
  EXPECT_EQ(on.globals().DravoContestEnable, 1);
  TestGame off({.boot = false});
  off.device().SetNow(2018, 4, 16, 0, 0);
  off.game().Boot();
  EXPECT_EQ(off.globals().DravoContestEnable, 0);
}

// A player with progress saved in Croatian starts the game on a Polish device.
TEST(Startup, LanguageChangeResetsProgressButKeepsOtherFiles) {
  ScratchDir data, files;
  WriteFile(data.path() / "Languages/strings_pl.ini", "[options]\ntext=Opcje\n");
  // The two languages differ both in worlds (three against two) and in sentences per world (4
  // against 5), so the checks below can tell whose data was used.
  for (int w = 1; w <= 3; ++w) WriteFile(data.path() / SentenceFileName("hr", w), SentenceFile(4));
  for (int w = 1; w <= 2; ++w) WriteFile(data.path() / SentenceFileName("pl", w), SentenceFile(5));
  {
    // The inner scope destroys the Croatian game before the Polish one opens the same files
    // folder.
    TestGame hr({.language = "hr",
                 .desktop_build = false,
                 .files_dir = files.path(),
                 .data_dir = data.path()});
    UserPreferences& p = hr.game().userPreferences();
    EXPECT_EQ(p.lang, "hr");
    p.currentWorld = 5;
    p.playerMoney = 20000;
    p.sound = 0;
    p.user_gender = 1;
    p.RODOAccepted = 1;
    SaveUserPreferences(hr.game());
  }
  WriteFile(files.path() / "sound_played.ini", "[General]\n77=1\n");
  std::string sound_played = ReadWhole(files.path() / "sound_played.ini");
  // Polish has no third world, so this file could not simply be overwritten later. It must exist
  // now for its absence to prove a deletion.
  ASSERT_TRUE(
      std::filesystem::exists(files.path() / "RandomSentences/world_3_random_sentences.ini"));

  TestGame pl({.language = "pl",
               .desktop_build = false,
               .files_dir = files.path(),
               .data_dir = data.path()});
  const UserPreferences& p = pl.game().userPreferences();
  EXPECT_EQ(p.lang, "pl");
  // The values saved above were all different from these (world 5, money 20000, gender 1, consent
  // 1), so a match means a new record and not a partly kept one.
  EXPECT_EQ(p.currentWorld, 1);
  EXPECT_EQ(p.playerMoney, 0);
  EXPECT_EQ(p.user_gender, -1);
  EXPECT_EQ(p.RODOAccepted, 0);
  EXPECT_EQ(p.gameStartCounter, 5);
  // Sound was saved as 0. The reset has to reach the globals as well as the preferences.
  EXPECT_EQ(pl.globals().Sound, 1);
  EXPECT_EQ(pl.globals().Music, 1);
  EXPECT_EQ(pl.globals().PlayNewWorldAnimation, 1);
  // The Croatian orders are gone; Polish ones were made for the Polish worlds.
  EXPECT_EQ(pl.game().files.List("RandomSentences/*.ini"),
            (std::vector<std::string>{"RandomSentences/world_1_random_sentences.ini",
                                      "RandomSentences/world_2_random_sentences.ini"}));
  // World 1 has 5 sentences in Polish and 4 in Croatian, so 5 shows that the count was taken again
  // from the new language's file.
  EXPECT_EQ(p.total_questions_number_per_category.at("1"), 5);
  EXPECT_EQ(ReadWhole(files.path() / "sound_played.ini"), sound_played);
  // The fresh record is on disk.
  TestGame again({.language = "pl",
                  .desktop_build = false,
                  .files_dir = files.path(),
                  .data_dir = data.path()});
  EXPECT_EQ(again.game().userPreferences().lang, "pl");
}

TEST(Startup, MissingDataFolderStillReachesTheMap) {
  ScratchDir empty;
  // The path lies inside an existing folder but is itself never created, so there are no strings
  // and no sentence files to find, and the world count stays 0.
  TestGame t({.data_dir = empty.path() / "nothing-here"});
  EXPECT_GT(t.RunUntilScene("world_1"), 0);
  EXPECT_EQ(t.globals().allWorldsNumber, 0);
}

}  // namespace zel::test
