#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/PlatformServices.h"
#include "platform/ScriptedDevice.h"
#include "platform/services/DesktopTextEntry.h"
#include "platform/services/ScriptedFacebook.h"
#include "platform/services/ScriptedSignIn.h"
#include "platform/services/ScriptedTextEntry.h"

namespace zel {
namespace {

using SignInAnswer = ScriptedSignIn::Answer;

// Each request takes the next answer from the list when Deliver runs, and Deliver returns how many
// callbacks it ran. A Never answer is used up by its request without a callback, so the first
// Deliver spends two answers but returns 1.
TEST(ScriptedSignInTest, AnswersArriveOnlyAtDeliverInCallOrder) {
  ScriptedSignIn sign_in;
  sign_in.answers = {SignInAnswer::Fail(), SignInAnswer::Never(),
                     SignInAnswer::Succeed("1234", "Ala")};
  std::vector<std::string> heard;
  auto record = [&heard](const std::string& tag) {
    return [&heard, tag](bool ok, const std::string& id, const std::string& name) {
      heard.push_back(tag + (ok ? ":ok:" + id + ":" + name : ":failed"));
    };
  };

  sign_in.SignIn(record("a"));
  sign_in.SignIn(record("b"));
  EXPECT_TRUE(heard.empty()) << "nothing before Deliver";
  EXPECT_EQ(sign_in.Deliver(), 1);  // a fails, b is swallowed
  EXPECT_EQ(heard, (std::vector<std::string>{"a:failed"}));
  EXPECT_FALSE(sign_in.IsSignedIn());

  // A call made from inside a callback waits for the next Deliver.
  sign_in.answers.push_back(SignInAnswer::Fail());
  // Request c takes the Succeed left over from the first list. The Fail behind it stays for d,
  // which is queued by c's callback and must not be served in the same Deliver.
  sign_in.SignIn([&](bool ok, const std::string& id, const std::string& name) {
    record("c")(ok, id, name);
    sign_in.SignIn(record("d"));
  });
  EXPECT_EQ(sign_in.Deliver(), 1);
  EXPECT_EQ(heard.back(), "c:ok:1234:Ala");
  EXPECT_TRUE(sign_in.IsSignedIn());
  EXPECT_EQ(sign_in.Waiting(), 1);

  EXPECT_EQ(sign_in.Deliver(), 1);
  EXPECT_EQ(heard.back(), "d:failed");
  EXPECT_EQ(sign_in.Deliver(), 0);

  // A call left unanswered keeps its place ahead of calls made meanwhile.
  sign_in.answers = {SignInAnswer::Fail()};
  sign_in.SignIn([&](bool, const std::string&, const std::string&) {
    heard.push_back("e");
    sign_in.SignIn(record("g"));
  });
  sign_in.SignIn(record("f"));
  EXPECT_EQ(sign_in.Deliver(), 1);
  sign_in.answers = {SignInAnswer::Fail(), SignInAnswer::Fail()};
  EXPECT_EQ(sign_in.Deliver(), 2);
  EXPECT_EQ(std::vector<std::string>(heard.end() - 3, heard.end()),
            (std::vector<std::string>{"e", "f:failed", "g:failed"}));
  EXPECT_EQ(sign_in.sign_in_calls, 7);
}

// Each Status call moves the script one step, so the order of these checks matters and an extra
// call would shift the later ones. UserId stays empty until Status has reported Authorised.
TEST(ScriptedFacebookTest, StatusFollowsTheScriptAndTheLastOneStays) {
  using S = FacebookService::LoginStatus;
  ScriptedFacebook facebook;
  facebook.user_id = "77";
  EXPECT_EQ(facebook.Status(), S::Idle) << "no login asked yet";
  facebook.statuses = {S::Processing, S::Authorised};
  facebook.LogIn({"public_profile"});
  EXPECT_EQ(facebook.Status(), S::Processing);
  EXPECT_EQ(facebook.UserId(), "");
  EXPECT_EQ(facebook.Status(), S::Authorised);
  EXPECT_EQ(facebook.Status(), S::Authorised);
  EXPECT_EQ(facebook.UserId(), "77");
  EXPECT_FALSE(facebook.AccessToken().empty());
  facebook.Logout();
  EXPECT_EQ(facebook.UserId(), "");
  EXPECT_EQ(facebook.AccessToken(), "");
  // Unlike Authorised, Failed is reported once and then gives way to Idle.
  facebook.statuses = {S::Failed};
  facebook.LogIn({});
  EXPECT_EQ(facebook.Status(), S::Failed);
  EXPECT_EQ(facebook.Status(), S::Idle) << "a failed login closes the dialog";
}

TEST(TextEntryTest, DesktopAnswersOnceAndMayBeReopenedFromTheCallback) {
  DesktopTextEntry entry;
  std::vector<std::optional<std::string>> answers;
  // The callback opens the entry again while Feed is still answering the first request. Feed must
  // therefore not close the entry or drop its callback after the call returns, or the second
  // request would be lost.
  entry.Open("ALA", [&](const std::optional<std::string>& text) {
    answers.push_back(text);
    entry.Open("again", [&](const std::optional<std::string>& t) { answers.push_back(t); });
  });
  EXPECT_EQ(entry.Text(), "ALA");
  entry.Feed("ALAMAKOTA");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], "ALAMAKOTA");
  EXPECT_TRUE(entry.IsOpen()) << "reopened by the callback";

  // Cancel answers with nullopt, while Close further down answers nobody.
  entry.Cancel();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], std::nullopt);
  EXPECT_FALSE(entry.IsOpen());
  entry.Feed("late");  // closed: nobody is answered
  EXPECT_EQ(answers.size(), 2u);

  entry.Open("x", [&](const std::optional<std::string>& t) { answers.push_back(t); });
  entry.Close();  // the game closed it: the callback is dropped
  entry.Feed("y");
  EXPECT_EQ(answers.size(), 2u);
}

TEST(TextEntryTest, ScriptedAnswersOnDeliver) {
  ScriptedTextEntry entry;
  std::vector<std::optional<std::string>> answers;
  auto keep = [&](const std::optional<std::string>& t) { answers.push_back(t); };
  // A nullopt in the list stands for a cancelled entry. It still counts as an answer, so Deliver
  // returns true for it.
  entry.answers = {std::optional<std::string>("NICK"), std::nullopt};
  EXPECT_FALSE(entry.Deliver()) << "nothing open";
  entry.Open("first", keep);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(entry.Deliver());
  entry.Open("second", keep);
  EXPECT_TRUE(entry.Deliver());
  entry.Open("third", keep);
  EXPECT_FALSE(entry.Deliver()) << "out of answers: stays open";
  EXPECT_TRUE(entry.IsOpen());
  EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"NICK", std::nullopt}));
  EXPECT_EQ(entry.opened_with, (std::vector<std::string>{"first", "second", "third"}));
}

TEST(PlatformServicesTest, ScriptedKindsAreReachableTyped) {
  PlatformServices scripted = PlatformServices::Scripted();
  ScriptedServices typed = scripted.scripted();
  ASSERT_NE(typed.device, nullptr);
  EXPECT_NE(typed.sign_in, nullptr);
  EXPECT_NE(typed.facebook, nullptr);
  EXPECT_NE(typed.push, nullptr);
  EXPECT_NE(typed.analytics, nullptr);
  EXPECT_NE(typed.location, nullptr);
  EXPECT_NE(typed.dialog, nullptr);
  EXPECT_NE(typed.text_entry, nullptr);
  // A change made through the typed pointer must show through the general one, which proves that
  // both lead to the same object.
  typed.device->language = "hr";
  EXPECT_EQ(scripted.device->Language(), "hr");

  Logger log;
  PlatformServices desktop = PlatformServices::Desktop(&log);
  ScriptedServices none = desktop.scripted();
  EXPECT_EQ(none.device, nullptr);
  EXPECT_EQ(none.sign_in, nullptr);
  EXPECT_EQ(desktop.device->Os(), "desktop");
  // ok starts as true so that a false afterwards can only come from the callback. The desktop
  // sign-in answers with failure before SignIn returns, with no Deliver step.
  bool answered = false, ok = true;
  desktop.sign_in->SignIn([&](bool success, const std::string&, const std::string&) {
    answered = true;
    ok = success;
  });
  EXPECT_TRUE(answered);
  EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace zel
