/*
 * Runs the Facebook sign-in against scripted logins and a local graph, then checks what came of it
 * on each side. The sign-in tests follow the caller's callback, the link request and the push
 * registration; the friends tests follow the chain of downloads that fills FriendsList and sets
 * FriendsLoaded. Each case builds its own FacebookPhone, so request counts start afresh, and a
 * test steps frames before it reads them.
 */
#include <gtest/gtest.h>

#include "FacebookFixture.h"
#include "online/CurrentUserObject.h"
#include "online/PushNotification.h"

namespace zel::test {
namespace {

using Status = FacebookService::LoginStatus;

// Who asked for the sign-in: the callback runs operation 1 on it.
class FacebookCaller : public GameObject, public SignInCaller {
 public:
  int calls = 0;
  void OnCreate() override { persistent = true; }
  // The comparison adds 0 or 1, so a callback with any operation but the requested 1 leaves the
  // count as it was and the expected counts fail.
  void RunCallerEvent(int operation) override { calls += operation == 1; }
};

TEST(FacebookSignInTest, LinkOnceThenPushTokenOnceWhateverHowOftenSignInRuns) {
  FacebookPhone phone(nullptr, [](ScriptedFacebook& fb) {
    // Three unfinished answers come before the authorised one, so the status has to be polled
    // repeatedly while the login itself is asked for just once.
    fb.statuses = {Status::Processing, Status::Processing, Status::Processing, Status::Authorised};
  });
  auto* caller = phone.t().game().engine.scene().Create<FacebookCaller>();
  phone.fb().EnsureSignedInFor(caller, 1);
  ASSERT_GE(phone.StepUntil([&] { return phone.fb().is_logged_in == 1; }), 0);
  EXPECT_EQ(phone.login().login_calls, 1);
  EXPECT_EQ(phone.login().permissions,
            (std::vector<std::string>{"public_profile", "user_friends"}));
  EXPECT_EQ(phone.t().globals().facebookId, "5001");
  EXPECT_EQ(caller->calls, 1);
  // Further frames after the callback give a repeated link request the time to show up in the
  // count.
  phone.Step(10);
  EXPECT_EQ(phone.Count(RequestType::LinkFacebook), 1);
  auto link = phone.server().RequestsFor("zelmora.php", 8);
  ASSERT_EQ(link.size(), 1u);
  EXPECT_EQ(link[0].json["facebook_id"], "5001");
  // 1001 is the account the fixture signed in with, so the link ties the Facebook id to the player
  // already known to the game server.
  EXPECT_EQ(link[0].json["google_id"], "1001");

  // The token comes 5 s after the sign-in: it is sent at the next poll, once.
  phone.Step(300);
  // Those 300 frames are 5 seconds at 60 a second: without a token nothing may be registered, yet
  // the wait for one must still be running when it comes.
  EXPECT_EQ(phone.Count(RequestType::RegisterPushDevice), 0);
  ASSERT_TRUE(phone.t().scripted().push->Deliver("push-secret-77"));
  phone.Step(30);
  auto push = phone.server().RequestsFor("zelmora.php", 9);
  ASSERT_EQ(push.size(), 1u);
  EXPECT_EQ(push[0].json["device_id"], "push-secret-77");
  EXPECT_FALSE(phone.game().PushNotification) << "the registration removes itself";

  // A second sign-in in the same run: a link again, no second registration, no second
  // download of the friends.
  phone.fb().EnsureSignedInFor(caller, 1);
  phone.Step(60);
  EXPECT_EQ(caller->calls, 2);
  EXPECT_EQ(phone.login().login_calls, 1) << "the login is kept: no dialog";
  EXPECT_EQ(phone.Count(RequestType::LinkFacebook), 2);
  EXPECT_EQ(phone.Count(RequestType::RegisterPushDevice), 1);
  EXPECT_EQ(phone.t().CountOf<CurrentUserObject>(), 1);
  int friends_asked = 0;
  // Only the exact path counts; requests for single friends, such as "5002", would be other paths.
  for (const std::string& p : phone.graph.Paths()) friends_asked += p == "5001/friends";
  EXPECT_EQ(friends_asked, 1);
  // Neither the push token nor the login token may appear in any log line, even though both passed
  // through the game in this run.
  for (const std::string& line : phone.game().log.Lines()) {
    EXPECT_EQ(line.find("push-secret-77"), std::string::npos) << line;
    EXPECT_EQ(line.find("token-5001"), std::string::npos) << line;
  }
}

TEST(FacebookSignInTest, AKeptLoginLinksOnceAndOpensNoDialog) {
  FacebookPhone phone(nullptr, [](ScriptedFacebook& fb) { fb.logged_in = true; });
  auto* caller = phone.t().game().engine.scene().Create<FacebookCaller>();
  phone.fb().EnsureSignedInFor(caller, 1);
  // Checked before any frame is stepped: with a kept login the callback runs inside
  // EnsureSignedInFor, so a caller has to be ready for it before that call returns.
  EXPECT_EQ(caller->calls, 1) << "the callback runs at once";
  EXPECT_EQ(phone.fb().is_logged_in, 1);
  phone.Step(30);
  EXPECT_EQ(phone.login().login_calls, 0);
  EXPECT_EQ(phone.Count(RequestType::LinkFacebook), 1);
  EXPECT_EQ(phone.Count(RequestType::RegisterPushDevice), 0) << "no token has come";
}

TEST(FacebookSignInTest, AFailedOrEndlessLoginRunsNoCallbackAndSendsNothing) {
  // Two ways of not getting in: a login that reports failure, and one that never leaves Processing
  // and so has to be ended by the time limit.
  for (Status script : {Status::Failed, Status::Processing}) {
    SCOPED_TRACE(static_cast<int>(script));
    FacebookPhone phone(nullptr, [script](ScriptedFacebook& fb) { fb.statuses = {script}; });
    auto* caller = phone.t().game().engine.scene().Create<FacebookCaller>();
    phone.fb().EnsureSignedInFor(caller, 1);
    // The login poll gives up after its time limit; the overlay goes.
    phone.Step(static_cast<int>(Facebook::kLoginLimitSeconds * 60) + 60);
    EXPECT_EQ(caller->calls, 0);
    EXPECT_EQ(phone.fb().is_logged_in, 0);
    EXPECT_EQ(phone.fb().alpha, 0);
    EXPECT_EQ(phone.Count(RequestType::LinkFacebook), 0);
    EXPECT_TRUE(phone.graph.Paths().empty());
    // The count is taken after the limit has passed; one more second of frames must not add a
    // single read.
    const int reads = phone.login().status_reads;
    phone.Step(60);
    EXPECT_EQ(phone.login().status_reads, reads) << "the poll has stopped";
  }
}

// Friends come in the order of the friends answer with the user's own record last; their
// pictures are fetched one after another, and a friend whose picture does not come (none
// named, a hang, bytes that are no image, a picture over the cap) goes without one and
// holds nobody up. A friend id that is not all digits never reaches a graph address.
TEST(FacebookFriendsTest, PicturesOneAfterAnotherAndFaultyOnesLeftWithout) {
  FacebookPhone phone([](FacebookGraph& g) {
    const std::string png = SolidPng(200, 0x3366CC);
    g.PutUser("5002", {.name = "Beata", .picture = png});
    g.PutUser("5003", {.name = "Celina"});  // named no picture
    g.PutUser("5004", {.name = "Darek", .picture = png});
    g.PutUser("5005", {.name = "Ewa", .picture = png});
    g.PutUser("5006", {.name = "Franek", .picture = png});
    g.PutUser("5007", {.name = "Gosia", .picture = png});
    // This id would change the path if it were put into an address. The name is unusual enough to
    // be searched for in the addresses later.
    g.PutUser("me/../1", {.name = "Hostile"});
    for (const char* id : {"5002", "5003", "5004", "me/../1", "5005", "5006", "5007"})
      g.Befriend("5001", id);
    // A hung exchange counts as held, so Step goes on running frames instead of waiting for it,
    // and the game has to give up on it by itself before the next friend gets a turn.
    g.SetFault(FacebookGraph::Kind::Picture, GameServer::Fault::Hang(), "5004");
    g.SetFault(FacebookGraph::Kind::Picture, GameServer::Fault::Body("<html>not an image</html>"),
               "5005");
    // Ten bytes over the cap, with a proper PNG at the front, so it is the size that has to rule
    // this picture out.
    std::string huge = png;
    huge.resize(GraphClient::kMaxPictureBytes + 10, '\0');
    g.SetFault(FacebookGraph::Kind::Picture, GameServer::Fault::Body(huge), "5006");
  });
  phone.fb().EnsureSignedIn();
  // Seven friends are named, the malformed id is dropped, and the user's own record is added: 7 -
  // 1 + 1 = 7.
  ASSERT_GE(phone.StepUntil([&] { return phone.t().globals().FriendsList.size() == 7; }, 3000), 0);
  EXPECT_EQ(phone.t().globals().FriendsLoaded, 1);
  EXPECT_EQ(phone.FriendIds(),
            (std::vector<std::string>{"5002", "5003", "5004", "5005", "5006", "5007", "5001"}));
  for (const auto& [id, has] : std::vector<std::pair<std::string, bool>>{{"5002", true},
                                                                         {"5003", false},
                                                                         {"5004", false},
                                                                         {"5005", false},
                                                                         {"5006", false},
                                                                         {"5007", true},
                                                                         {"5001", true}}) {
    FriendObject* f = phone.Friend(id);
    ASSERT_NE(f, nullptr) << id;
    EXPECT_EQ(f->imageLoaded, has ? 1 : 0) << id;
    // The flag alone is not enough: a friend with a picture must also name one that the assets
    // really hold, and the others must not.
    EXPECT_EQ(!f->friendImage.empty() && phone.game().assets.HasPicture(f->friendImage), has) << id;
  }
  EXPECT_EQ(phone.Friend("5001")->name, "Adam Nowak") << "the user's name from the profile";
  EXPECT_EQ(phone.Friend("5002")->name, "Beata");
  EXPECT_EQ(phone.game().assets.Sprite(FriendObject::PictureName("5002"))->width, 200);
  EXPECT_FALSE(phone.graph.AnyAddressHolds("me/../1"));
  EXPECT_FALSE(phone.graph.AnyAddressHolds("Hostile"));

  // Strictly one after another: each friend's picture address is asked only after the
  // previous friend has ended.
  std::vector<std::string> order;
  // The requests for the user's own profile and picture are left out, so the comparison covers
  // just the friends' chain.
  for (const std::string& p : phone.graph.Paths())
    if (p != "5001" && p != "pictures/5001.png") order.push_back(p);
  // 5003 names no picture, so 5004 follows it directly, and nothing stands between 5004's picture
  // and 5005, where the malformed id was in the answer.
  EXPECT_EQ(order,
            (std::vector<std::string>{"5001/friends", "5002", "pictures/5002.png", "5003", "5004",
                                      "pictures/5004.png", "5005", "pictures/5005.png", "5006",
                                      "pictures/5006.png", "5007", "pictures/5007.png"}));
}

// An empty friends answer and one that never comes must end alike. FriendsLoaded therefore tells
// that the chain has finished, not that any friends were found.
TEST(FacebookFriendsTest, NoFriendsOrNoAnswerStillEndsTheChainWithTheUserAlone) {
  for (bool hang : {false, true}) {
    SCOPED_TRACE(hang);
    FacebookPhone phone([hang](FacebookGraph& g) {
      if (hang) g.SetFault(FacebookGraph::Kind::Friends, GameServer::Fault::Hang());
    });
    phone.fb().EnsureSignedIn();
    ASSERT_GE(phone.StepUntil([&] { return phone.t().globals().FriendsList.size() == 1; }, 1200),
              0);
    EXPECT_EQ(phone.t().globals().FriendsLoaded, 1);
    EXPECT_EQ(phone.FriendIds(), std::vector<std::string>{"5001"});
  }
}

}  // namespace
}  // namespace zel::test
