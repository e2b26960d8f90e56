// Sign-in with the account look-up and its merge, and the signed progress upload, against
// the loopback server.
#include <gtest/gtest.h>

#include <utility>

#include "OnlineFixture.h"
#include "core/UserPreferences.h"
#include "online/AccountRecord.h"
#include "online/RequestBodies.h"

namespace zel::test {
namespace {

// Request codes within the kPlayer service; the tests pass them with kPlayer to count or fetch the
// look-ups and the signed uploads the server got.
constexpr int kLookUp = 1, kUpload = 5;

// The four progress preferences that the merge treats as one set: a row starts from one Local and,
// if the server's progress wins, must end on another with all four fields replaced.
struct Local {
  long long money;
  int world, level, transitions;
};

struct MergeRow {
  const char* name;
  std::optional<GameServer::Account> account;  // none: the server holds no account
  Local local;
  // What the preferences hold afterwards (no value: unchanged from `local`).
  std::optional<Local> expect;
  std::string nick;  // playerName afterwards
  // Both stay at -1 when no account is taken over, whether it is absent, has no nick or was
  // refused.
  int gender, avatar;
  int uploads;       // signed uploads that follow
  int nick_dialogs;  // times the nick dialog was opened
  bool popup;        // the look-up counts as failed and shows its popup
};

// World, gender and avatar are JSON values so that a row can send the wrong kind, such as the text
// "2" or "../x". Level 2 and transitions 1 differ from the rows' local 5 and 0, so progress taken
// from the server shows in each field.
GameServer::Account Acc(long long score, nlohmann::json world = 4, nlohmann::json gender = 1,
                        nlohmann::json avatar = 3) {
  return {.name = "Ala",
          .gender = std::move(gender),
          .avatar = std::move(avatar),
          .score = score,
          .world = std::move(world),
          .level = 2,
          .transitions = 1};
}

// The score of 5000 is above the row's local 1500, so a merge that overlooked the missing nick
// would show up as changed money.
GameServer::Account WithoutNick() {
  GameServer::Account a = Acc(5000);
  a.name = "";
  return a;
}

// Money alone decides whose progress stays: 1500 against 1000 takes the server's, while 1500
// against 1500 and 900 against 1500 keep the local one and upload it. Nick, gender and avatar come
// from the account in either case. The refused worlds come with a score of 5000, so a partial
// merge could not pass unnoticed.
const MergeRow kMergeRows[] = {
    {"server richer: its progress wins",
     Acc(1500),
     {1000, 2, 5, 0},
     Local{1500, 4, 2, 1},
     "Ala",
     1,
     3,
     0,
     0,
     false},
    {"equal money: local progress is uploaded",
     Acc(1500),
     {1500, 2, 5, 0},
     std::nullopt,
     "Ala",
     1,
     3,
     1,
     0,
     false},
    {"local richer: uploaded", Acc(900), {1500, 2, 5, 0}, std::nullopt, "Ala", 1, 3, 1, 0, false},
    {"numeric text for gender and avatar",
     Acc(10, 4, "2", "7"),
     {1500, 2, 5, 0},
     std::nullopt,
     "Ala",
     2,
     7,
     1,
     0,
     false},
    {"no account: the nick dialog opens",
     std::nullopt,
     {1500, 2, 5, 0},
     std::nullopt,
     "",
     -1,
     -1,
     0,
     1,
     false},
    {"an account without a nick counts as none",
     WithoutNick(),
     {1500, 2, 5, 0},
     std::nullopt,
     "",
     -1,
     -1,
     0,
     1,
     false},
    {"world 99 refused", Acc(5000, 99), {1500, 2, 5, 0}, std::nullopt, "", -1, -1, 0, 0, true},
    {"world \"../x\" refused",
     Acc(5000, "../x"),
     {1500, 2, 5, 0},
     std::nullopt,
     "",
     -1,
     -1,
     0,
     0,
     true},
};

TEST(Account, LookUpAndMergeAtStartUp) {
  for (const MergeRow& row : kMergeRows) {
    SCOPED_TRACE(row.name);
    OnlineGame g({.os = "android",
                  .desktop_build = false,
                  .server =
                      [&](GameServer& s) {
                        if (row.account) s.PutAccount("123", *row.account);
                      },
                  .before_boot =
                      [](TestGame& t) {
                        t.scripted().sign_in->answers.push_back(
                            ScriptedSignIn::Answer::Succeed("g-123", "Ala G"));
                      }});
    // The sign-in is held unanswered here, so that the row's local progress is in place before the
    // look-up it triggers can be merged with it.
    ASSERT_GE(g.StepUntil([&] { return g.sign_in().Waiting() > 0; }, 60), 0);
    UserPreferences& p = g.game().userPreferences();
    p.playerMoney = row.local.money;
    p.currentWorld = row.local.world;
    p.currentLevelId = row.local.level;
    p.currentLevelTransitions = row.local.transitions;
    g.sign_in().Deliver();
    EXPECT_EQ(g.game().globals.googlePlayerId, "123");  // the digits of the platform id
    // The look-up has to reach the server before the queue is watched: a queue that is empty
    // because nothing was sent yet would end the second wait at once. Draining it also covers an
    // upload that follows the merge.
    g.StepUntil([&] { return g.server.CountOf(kPlayer, kLookUp) == 1; }, 10);
    g.StepUntil([&] { return g.nm()->QueueLength() == 0; }, 20);
    g.Step(2);

    const Local want = row.expect.value_or(row.local);
    EXPECT_EQ(p.playerMoney, want.money);
    EXPECT_EQ(p.currentWorld, want.world);
    EXPECT_EQ(p.currentLevelId, want.level);
    EXPECT_EQ(p.currentLevelTransitions, want.transitions);
    EXPECT_EQ(g.game().globals.playerName, row.nick);
    EXPECT_EQ(p.user_gender, row.gender);
    EXPECT_EQ(p.user_image, row.avatar);
    EXPECT_EQ(g.nick->opened, row.nick_dialogs);
    EXPECT_EQ(g.t->CountOf<NoNetworkPopUp>(), row.popup ? 1 : 0);
    const auto uploads = g.server.RequestsFor(kPlayer, kUpload);
    ASSERT_EQ(static_cast<int>(uploads.size()), row.uploads);
    for (const auto& u : uploads) {
      EXPECT_TRUE(u.signature_ok) << u.body;
      // An upload carries the local money, never the account's score; the default of -1 makes a
      // body without cash fail.
      EXPECT_EQ(u.json.value("cash", -1LL), row.local.money);
    }
    if (row.nick_dialogs) {
      // Start-up waits for the dialog's buttons.
      g.Step(60);
      EXPECT_EQ(g.t->SceneName(), "Loading");
    } else {
      if (row.popup) g.ConfirmPopup();
      EXPECT_GE(g.StepUntil([&] { return g.t->SceneName() == "Logo"; }, 120), 0);
    }
  }
}

// The map is entered twice after a single win. The first entry must send the progress and the
// second must add nothing, so the server ends with exactly one upload.
TEST(Account, AWonLevelUploadsOnceFromTheMap) {
  OnlineGame g;
  ASSERT_TRUE(g.ReachMap());
  // The server takes uploads only for a registered player.
  g.server.PutAccount("22222", {.name = "DESKTOP2"});
  // What a won single-player level leaves behind for the map.
  UserPreferences& p = g.game().userPreferences();
  p.playerMoney = 2300;
  p.currentLevelId = 1;
  p.currentLevelTransitions = 0;
  // Set once, ahead of both entries: setting it inside the loop would ask for a second upload.
  g.game().globals.SaveUserProgress = 1;
  for (int entry = 0; entry < 2; ++entry) {
    g.game().engine.GotoScene("world_1");
    g.Step(3);
    g.StepUntil([&] { return g.nm()->QueueLength() == 0; }, 20);
  }
  const auto uploads = g.server.RequestsFor(kPlayer, kUpload);
  ASSERT_EQ(uploads.size(), 1u);
  const auto& body = uploads[0].json;
  EXPECT_TRUE(uploads[0].signature_ok) << uploads[0].body;
  EXPECT_EQ(body.value("google_id", ""), "22222");
  EXPECT_EQ(body.value("cash", 0LL), 2300);
  EXPECT_EQ(body.value("level", -1), 1);
  EXPECT_EQ(body.value("date", ""), get_string_from_date(g.t->device().now));
  ASSERT_TRUE(g.server.FindAccount("22222"));
  // The uploaded cash has become the account's score, which shows that the server accepted the
  // request and did not merely receive it.
  EXPECT_EQ(g.server.FindAccount("22222")->score, 2300);
  // Neither the salt nor the signature ever reaches the log.
  const std::string s = body.value("s", "");
  for (const std::string& line : g.game().log.Lines()) {
    EXPECT_EQ(line.find(kTestSalt), std::string::npos) << line;
    EXPECT_EQ(line.find(s), std::string::npos) << line;
  }
}

TEST(Account, SignatureJoinsItsPiecesInOrderWithTheSalt) {
  // std::tm counts years from 1900 and months from 0, so month 3 is April. The single-digit month,
  // day, hour, minute and second also check the zero padding.
  std::tm at{};
  at.tm_year = 2018 - 1900;
  at.tm_mon = 3;
  at.tm_mday = 5;
  at.tm_hour = 9;
  at.tm_min = 3;
  at.tm_sec = 7;
  const std::string date = get_string_from_date(at);
  EXPECT_EQ(date, "2018-04-05 09:03:07");
  // sha1("123" "3" "2" "1500" "123" "2018-04-05 09:03:07" "test-salt")
  EXPECT_EQ(ProgressSignature("123", 3, 2, 1500, date, kTestSalt),
            "31995a2157681a255b47757a9cbdb9638efa77db");
}

}  // namespace
}  // namespace zel::test
