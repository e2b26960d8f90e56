// The request queue against a real server on this machine: failures, give-ups, popups,
// order of delivery and the back key's silent give-ups.
#include <gtest/gtest.h>

#include "OnlineFixture.h"
#include "core/SceneCovers.h"
#include "platform/ScriptedDevice.h"

namespace zel::test {
namespace {

using Fault = GameServer::Fault;
constexpr int kNoPopup = -1;
constexpr int kTopScores = 4;  // code of GetTopScores on the player service

struct FailureRow {
  const char* name;
  Fault fault;
  int requests;       // queued in one frame
  int sends;          // requests the server received
  double give_up_lo;  // seconds from the first send until the queue is empty
  double give_up_hi;
  int popup;    // NetworkPopupKind value, or kNoPopup
  int replies;  // replies the caller got
  bool network_up = true;
};

// Two time-outs of 4 s, less up to one 0.25 s tick, plus the frame of the retry pass.
constexpr double kTwoTimeOutsLo = 7.75, kTwoTimeOutsHi = 8.0 + 2.0 / 60;
constexpr double kAtOnce = 5.0 / 60;  // a reported failure: a few frames

const FailureRow kFailureRows[] = {
    {"good reply", Fault{}, 1, 1, 0, kAtOnce, kNoPopup, 1},
    {"hang", Fault::Hang(), 1, 2, kTwoTimeOutsLo, kTwoTimeOutsHi, 2, 0},
    {"hang, no network", Fault::Hang(), 1, 2, kTwoTimeOutsLo, kTwoTimeOutsHi, 1, 0, false},
    {"connection closed", Fault::Close(), 1, 2, 0, kAtOnce, 2, 0},
    {"404", Fault::Status(404), 1, 1, 0, 2.0 / 60, 2, 0},
    {"500", Fault::Status(500), 1, 2, 0, kAtOnce, 2, 0},
    {"not JSON", Fault::Body("xyz"), 1, 2, kTwoTimeOutsLo, kTwoTimeOutsHi, 2, 0},
    {"array", Fault::Body("[]"), 1, 2, kTwoTimeOutsLo, kTwoTimeOutsHi, 2, 0},
    {"default", Fault::Body(R"({"default": 1})"), 1, 2, kTwoTimeOutsLo, kTwoTimeOutsHi, 2, 0},
    {"error 666 twice", Fault::Body(R"({"error": 666})"), 2, 2, 0, kAtOnce, 2, 0},
    {"error 3, next goes at once", Fault::Body(R"({"error": 3})"), 2, 2, 0, kAtOnce, kNoPopup, 0},
};

TEST(RequestQueue, FailureClassesOnTheWorldMap) {
  for (const FailureRow& row : kFailureRows) {
    SCOPED_TRACE(row.name);
    OnlineGame g;
    ASSERT_TRUE(g.ReachMap());
    g.t->device().network_up = row.network_up;
    g.server.SetPlayerFault(kTopScores, row.fault);
    auto* asker = g.game().engine.scene().Create<Asker>();
    for (int i = 0; i < row.requests; ++i) asker->Ask(RequestType::GetTopScores);

    ASSERT_GE(g.StepUntil([&] { return g.server.CountOf(kPlayer, kTopScores) > 0; }, 5), 0);
    const auto first_send = g.game().engine.frame_number();
    ASSERT_GE(g.StepUntil([&] { return g.nm()->QueueLength() == 0; }, 700), 0);
    const double given_up = (g.game().engine.frame_number() - first_send) / 60.0;

    EXPECT_EQ(g.server.CountOf(kPlayer, kTopScores), row.sends);
    EXPECT_GE(given_up, row.give_up_lo);
    EXPECT_LE(given_up, row.give_up_hi);
    EXPECT_EQ(g.t->CountOf<NoNetworkPopUp>(), row.popup == kNoPopup ? 0 : 1);
    if (row.popup != kNoPopup && g.popup()) {
      EXPECT_EQ(g.popup()->textType, row.popup);
    }
    EXPECT_EQ(static_cast<int>(asker->replies.size()), row.replies);
    g.server.ReleaseHangs();
  }
}

TEST(RequestQueue, ErrorThreeLetsTheNextRequestGoInTheFollowingFrame) {
  OnlineGame g;
  ASSERT_TRUE(g.ReachMap());
  g.server.SetPlayerFault(kTopScores, Fault::Body(R"({"error": 3})", 1));
  auto* asker = g.game().engine.scene().Create<Asker>();
  asker->Ask(RequestType::GetTopScores);
  asker->Ask(RequestType::GetTopScores);
  g.StepUntil([&] { return g.server.CountOf(kPlayer, kTopScores) == 1; }, 5);
  const auto first = g.game().engine.frame_number();
  g.StepUntil([&] { return g.server.CountOf(kPlayer, kTopScores) == 2; }, 10);
  // Answered in the frame after the send; the next row goes out one frame later.
  EXPECT_LE(g.game().engine.frame_number() - first, 2);
  g.StepUntil([&] { return g.nm()->QueueLength() == 0; }, 10);
  EXPECT_EQ(asker->replies.size(), 1u);  // the second, good one only
}

struct StartUpRow {
  const char* name;
  Fault fault;
  int sends;
  double give_up_lo, give_up_hi;
  int popup;
  bool network_up = true;
};

// While start-up loads, the limit is 1 s: about 2 s in all.
const StartUpRow kStartUpRows[] = {
    {"hang", Fault::Hang(), 2, 1.75, 2.0 + 2.0 / 60, 2},
    {"hang, no network", Fault::Hang(), 2, 1.75, 2.0 + 2.0 / 60, kNoPopup, false},
    {"404", Fault::Status(404), 1, 0, 2.0 / 60, 2},
    {"not JSON", Fault::Body("xyz"), 2, 1.75, 2.0 + 2.0 / 60, 2},
    {"error 666", Fault::Body(R"({"error": 666})"), 1, 0, kAtOnce, 2},
    {"error 3", Fault::Body(R"({"error": 3})"), 1, 0, kAtOnce, kNoPopup},
};

TEST(RequestQueue, FailureClassesDuringStartUpStillReachTheLogo) {
  for (const StartUpRow& row : kStartUpRows) {
    SCOPED_TRACE(row.name);
    OnlineGame g({.os = "android",
                  .desktop_build = false,
                  .server = [&](GameServer& s) { s.SetPlayerFault(1, row.fault); },
                  .before_boot =
                      [](TestGame& t) {
                        t.scripted().sign_in->answers.push_back(
                            ScriptedSignIn::Answer::Succeed("123", "Ala"));
                      }});
    g.t->device().network_up = row.network_up;
    ASSERT_GE(g.StepUntil(
                  [&] {
                    if (g.sign_in().Waiting() > 0) g.sign_in().Deliver();
                    return g.server.CountOf(kPlayer, 1) > 0;
                  },
                  120),
              0);
    const auto first_send = g.game().engine.frame_number();
    ASSERT_GE(g.StepUntil([&] { return g.nm()->QueueLength() == 0; }, 200), 0);
    const double given_up = (g.game().engine.frame_number() - first_send) / 60.0;
    EXPECT_EQ(g.t->SceneName(), "Loading");
    EXPECT_EQ(g.server.CountOf(kPlayer, 1), row.sends);
    EXPECT_GE(given_up, row.give_up_lo);
    EXPECT_LE(given_up, row.give_up_hi);
    EXPECT_EQ(g.t->CountOf<NoNetworkPopUp>(), row.popup == kNoPopup ? 0 : 1);
    if (row.popup != kNoPopup) {
      // The server-problem popup holds start-up, uncovered, until its OK: well past the
      // 0.4 s a release would take.
      g.Step(90);
      EXPECT_EQ(g.t->SceneName(), "Loading");
      EXPECT_EQ(g.t->CountOf<NoNetworkPopUp>(), 1);
      EXPECT_EQ(g.t->CountOf<LeaveRoomAnimation>(), 0);
      g.ConfirmPopup();
      EXPECT_EQ(g.t->SceneName(), "Loading");
    }
    EXPECT_GE(g.StepUntil([&] { return g.t->SceneName() == "Logo"; }, 120), 0);
    EXPECT_EQ(g.game().globals.playerName, "");
    g.server.ReleaseHangs();
  }
}

TEST(RequestQueue, RowsGoOutOneAtATimeAndRepliesFindTheirCallers) {
  OnlineGame g;
  ASSERT_TRUE(g.ReachMap());
  g.server.PutAccount("22222", {.name = "DESKTOP2", .score = 50});
  Scene& scene = g.game().engine.scene();
  auto* scores = scene.Create<Asker>();
  auto* account = scene.Create<Asker>();
  NetworkManager* nm = g.nm();
  // Three rows in one frame; the middle one wants no reply.
  scores->Ask(RequestType::GetTopScores);
  nm->GetRankPosition();
  account->Ask(RequestType::LookUpAccount);

  g.Step();
  EXPECT_EQ(g.server.Requests().size(), 1u);
  g.StepUntil([&] { return nm->QueueLength() == 0; }, 20);
  std::vector<int> codes;
  for (const auto& r : g.server.Requests()) codes.push_back(r.code);
  EXPECT_EQ(codes, (std::vector<int>{4, 7, 1}));
  ASSERT_EQ(scores->replies.size(), 1u);
  EXPECT_TRUE(scores->replies[0].contains("scores"));
  ASSERT_EQ(account->replies.size(), 1u);
  EXPECT_EQ(account->replies[0].value("name", ""), "DESKTOP2");
  EXPECT_TRUE(nm->rows.empty());
}

TEST(RequestQueue, ACallerGoneBeforeItsReplyNeverHearsOfIt) {
  OnlineGame g;
  ASSERT_TRUE(g.ReachMap());
  // Two callers of the same request; one goes away once its request is sent.
  int to_gone = 0, to_staying = 0;
  auto* asker = g.game().engine.scene().Create<Asker>();
  auto* staying = g.game().engine.scene().Create<Asker>();
  asker->deliveries = &to_gone;
  staying->deliveries = &to_staying;
  asker->Ask(RequestType::GetTopScores);
  staying->Ask(RequestType::GetTopScores);
  g.Step();  // sent; the replies are in by the next frames
  ASSERT_GE(g.server.CountOf(kPlayer, kTopScores), 1);
  asker->Destroy();
  g.StepUntil([&] { return g.nm()->QueueLength() == 0; }, 20);
  g.Step(2);
  EXPECT_EQ(to_gone, 0) << "a reply reached a destroyed caller";
  EXPECT_EQ(to_staying, 1) << "the caller still there hears its reply once";
  EXPECT_EQ(g.server.CountOf(kPlayer, kTopScores), 2);
  EXPECT_EQ(g.nm()->QueueLength(), 0);
  EXPECT_EQ(g.t->CountOf<NoNetworkPopUp>(), 0);
}

TEST(RequestQueue, ALateReplyToAReSentRequestIsDeliveredOnce) {
  OnlineGame g;
  ASSERT_TRUE(g.ReachMap());
  // The first send is answered long after the 4 s (in frames) have run out.
  g.server.SetPlayerFault(kTopScores, Fault::Delay(std::chrono::milliseconds(1200), 1));
  auto* asker = g.game().engine.scene().Create<Asker>();
  asker->Ask(RequestType::GetTopScores);
  ASSERT_GE(g.StepUntil([&] { return g.server.CountOf(kPlayer, kTopScores) == 2; }, 300), 0);
  g.StepUntil([&] { return g.nm()->QueueLength() == 0; }, 10);
  EXPECT_EQ(asker->replies.size(), 1u);
  // Let the held answer arrive and be read.
  g.StepUntil(
      [&] {
        g.nm()->http().Wait(5);
        return g.server.Holding() == 0 && g.nm()->http().InFlight() == 0;
      },
      2000);
  g.Step(2);
  EXPECT_EQ(asker->replies.size(), 1u);
  EXPECT_EQ(g.t->CountOf<NoNetworkPopUp>(), 0);
}

// Start-up without a platform sign-in, then an overlay shows on the map for a sign-in that
// never answers, as a tap on the cash panel brings.
void MapWithPendingSignIn(OnlineGame& g) {
  ASSERT_TRUE(g.ReachMap());
  g.gp()->EnsureSignedIn();
  g.Step(5);
  ASSERT_TRUE(g.gp()->OverlayShown());
}

void AskAndSettle(OnlineGame& g, Asker* asker) {
  asker->Ask(RequestType::GetTopScores);
  g.StepUntil([&] { return g.nm()->QueueLength() == 0; }, 20);
  g.Step();
}

TEST(RequestQueue, BackTwiceOverASignInOverlaySilencesTheNextTwoGiveUps) {
  OnlineGame g({.os = "android", .desktop_build = false, .before_boot = [](TestGame& t) {
                  t.scripted().sign_in->answers.push_back(ScriptedSignIn::Answer::Fail());
                }});
  MapWithPendingSignIn(g);
  g.t->Back();
  g.t->Back();
  EXPECT_EQ(g.t->device().quit_calls, 0);  // the fading overlay keeps the gate shut
  g.server.SetPlayerFault(kTopScores, Fault::Status(404));
  auto* asker = g.game().engine.scene().Create<Asker>();
  AskAndSettle(g, asker);
  AskAndSettle(g, asker);
  EXPECT_EQ(g.t->CountOf<NoNetworkPopUp>(), 0);
  AskAndSettle(g, asker);
  EXPECT_EQ(g.t->CountOf<NoNetworkPopUp>(), 1);
}

TEST(RequestQueue, AJsonReplyInBetweenEndsTheSilence) {
  OnlineGame g({.os = "android", .desktop_build = false, .before_boot = [](TestGame& t) {
                  t.scripted().sign_in->answers.push_back(ScriptedSignIn::Answer::Fail());
                }});
  MapWithPendingSignIn(g);
  g.t->Back();
  g.t->Back();
  auto* asker = g.game().engine.scene().Create<Asker>();
  g.server.SetPlayerFault(kTopScores, Fault::Status(404, 1));
  AskAndSettle(g, asker);  // silent
  AskAndSettle(g, asker);  // answered: the count goes back to 0
  ASSERT_EQ(asker->replies.size(), 1u);
  g.server.SetPlayerFault(kTopScores, Fault::Status(404, 1));
  AskAndSettle(g, asker);
  EXPECT_EQ(g.t->CountOf<NoNetworkPopUp>(), 1);
}

}  // namespace
}  // namespace zel::test
