/*
 * Exercises the ad client from its requests to the record of watched ads. Most tests run a whole
 * game against a local ad server and compare the queries that reached it, the ads file or the
 * controller's state; the others call the decoder, the watched list or the HTTP client directly.
 * Tests that need earlier state give the game a scratch directory, which is how counters and
 * watched ads pass from one run to the next. Waiting is done by stepping frames.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/Server_FullScreenAd.h"
#include "engine/Constants.h"

namespace zel::test {
namespace {

constexpr int kFourSeconds = 4 * kFrameRate;

TEST(AdDataClient, RunAndSpecialRequestsCountRunsAcrossTwoRuns) {
  ScratchDir files;
  {
    // The inner scope ends the first run before the second opens the same directory.
    AdGame g({.files_dir = files.path()});
    ASSERT_TRUE(g.ctl());
    // "NoAdFounded" to the run request: the special request follows on the next frame.
    g.StepUntil([&] { return g.ads.AdRequests().size() >= 2; }, 30);
    // Query takes the kind of request and its counter: kind 1 is the run request, 2 the level
    // request and 3 the special one, which shares the run counter.
    EXPECT_EQ(g.Queries(), (std::vector<std::string>{Query(1, 1), Query(3, 1)}));
    EXPECT_EQ(g.AdsData().ReadString("General", "ApplicationRuns"), "1");
    // The level counter has no key at all until a game room has been entered.
    EXPECT_FALSE(g.AdsData().HasKey("General", "FinishedLevels"));
    g.Step(3 * kFourSeconds);
    EXPECT_EQ(g.ads.AdRequests().size(), 2u) << "the special request goes once per run";
  }
  AdGame g({.files_dir = files.path()});
  g.StepUntil([&] { return g.ads.AdRequests().size() >= 2; }, 30);
  // Both counters read 2 because the stored count of 1 was found and raised.
  EXPECT_EQ(g.Queries(), (std::vector<std::string>{Query(1, 2), Query(3, 2)}));
  EXPECT_EQ(g.AdsData().ReadString("General", "ApplicationRuns"), "2");
  // A game-room entry sends the level request with its own counter.
  ASSERT_TRUE(g.ReachMap());
  g.game().engine.GotoScene("Level");
  g.Step(2);
  ASSERT_EQ(g.ads.AdRequests().size(), 3u);
  EXPECT_EQ(g.Queries().back(), Query(2, 1));
  EXPECT_EQ(g.AdsData().ReadString("General", "FinishedLevels"), "1");
  EXPECT_EQ(g.AdsData().ReadString("General", "ApplicationRuns"), "2");
}

// Desktop shares Android's number. The request must carry the parameter name exactly as spelled
// here.
TEST(AdDataClient, PlatformIdFollowsTheSystem) {
  EXPECT_EQ(AdPlatformId("android"), 1);
  EXPECT_EQ(AdPlatformId("desktop"), 1);
  EXPECT_EQ(AdPlatformId("ios"), 2);
  AdGame g({.os = "ios"});
  g.Step(2);
  ASSERT_FALSE(g.ads.AdRequests().empty());
  EXPECT_EQ(g.ads.AdRequests()[0].Param("PlatfromID"), "2");
}

// Portuguese stands for a language without ads: neither the controller nor its file may come into
// being, even with the services wired.
TEST(AdDataClient, OnlyThePolishVersionAsksForAds) {
  TestGame::Options o;
  o.language = "pt";
  o.os = "android";
  o.desktop_build = false;
  o.wire = [](Game& g) { WireDesktop(g); };
  TestGame t(o);
  t.Frame(10);
  EXPECT_FALSE(t.game().ServerAdsController);
  EXPECT_FALSE(t.FileExists(kAdsDataFile));
}

// How many ad requests one exchange makes for each kind of bad answer, with the network up.
TEST(AdDataClient, FailedAndBrokenRepliesRetryWithinThreeTries) {
  struct Case {
    const char* what;
    AdServer::Answer answer;
    long requests;
  };
  // A full record but for AdUrl, so that only the missing key can cause the retries.
  const std::string no_url = R"({"ShowType":1,"AddictionalText":"","AdImagePath":"x",)"
                             R"("AdName":"n","ButtonPressed":"","ButtonReleased":"",)"
                             R"("AdditionalIntValue":0})";
  const Case cases[] = {
      {"404 is dropped, not retried", {404, "NoAdFounded"}, 1},
      {"503 is dropped, not retried", {503, "NoAdFounded"}, 1},
      {"a record without a key is retried up to three sends", {200, no_url}, 3},
      {"a body that is no JSON waits, with no retry scheduled", {200, "<html>oops"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AdGame g({.server = [&](AdServer& s) { s.SetDefault(c.answer); }});
    // Steps through 24 seconds, so retries beyond the expected number would have time to show up.
    g.Step(6 * kFourSeconds);
    const std::vector<std::string> q = g.Queries();
    EXPECT_EQ(std::count(q.begin(), q.end(), Query(1, 1)), c.requests);
    if (c.requests == 1) {
      EXPECT_EQ(q.size(), 1u) << "the exchange stays pending";
    }
  }
}

// The first request still reaches the server and gets a record without its keys. No later one
// arrives, yet the exchange ends, so the tries were counted without being sent.
TEST(AdDataClient, ARetryWhileTheNetworkIsDownStillUsesATry) {
  const std::string no_url = R"({"ShowType":1})";
  AdGame g({.server = [&](AdServer& s) { s.SetDefault({200, no_url}); }, .network_up = false});
  g.Step(6 * kFourSeconds);
  EXPECT_EQ(g.ads.AdRequests().size(), 1u);
  EXPECT_EQ(g.ctl()->ObjectIDFromHttpRequest, -1) << "the tries ran out: the exchange ended";
}

TEST(AdDataClient, AWatchedAdOrAnUnknownKindCreatesNothing) {
  struct Case {
    int show_type;
    const char* name;
    int image_requests;  // a watched ad is dropped before its pictures are asked for
  };
  // The first two names are on the watched list and are dropped at once. The third is new but of
  // kind 7, for which no object is made, so its picture is requested and nothing appears.
  for (const Case& c : {Case{1, "promo", 0}, Case{3, "older", 0}, Case{7, "fresh", 1}}) {
    SCOPED_TRACE(c.name);
    ScratchDir files;
    {
      // The watched list is written before the game starts, in the directory it will read.
      FileArea area(files.path(), nullptr);
      IniFile ini;
      ini.WriteString("AdsWatched", "ad_0", "older");
      ini.WriteString("AdsWatched", "ad_1", "promo");
      ASSERT_TRUE(SaveIni(area, kAdsDataFile, ini));
    }
    AdGame g({.server = [&](AdServer& s) { ServeAd(s, c.show_type, c.name); },
              .files_dir = files.path()});
    g.Step(10);
    EXPECT_EQ(g.t->CountOf<Ad_BaseObject>(), 0);
    EXPECT_EQ(g.ads.ImageRequests("ad.png"), c.image_requests);
    EXPECT_EQ(g.ctl()->ObjectIDFromHttpRequest, -1);
  }
}

TEST(AdDataClient, DecodesTheRecordAsTheServerWritesIt) {
  // Numbers and texts may arrive as each other: "5" is read as 5, and 12 as "12". The escaped
  // slashes become plain ones, and "-4x2" keeps only its digits, giving 42.
  const AdReply r = DecodeAdReply(
      R"({"ShowType":"5","AddictionalText":12,"AdImagePath":"https:\/\/ads.example\/a.png",)"
      R"("AdName":"Promo","AdUrl":"https:\/\/example.org","ButtonPressed":"",)"
      R"("ButtonReleased":"","AdditionalIntValue":"-4x2"})");
  ASSERT_EQ(r.kind, AdReplyKind::Ad);
  EXPECT_EQ(r.record.show_type, 5);
  EXPECT_EQ(r.record.AddictionalText, "12");
  EXPECT_EQ(r.record.AdImagePath, "https://ads.example/a.png");
  EXPECT_EQ(r.record.AdditionalIntValue, 42);
  EXPECT_EQ(DecodeAdReply("NoAdFounded").kind, AdReplyKind::NoAd);
  // One trailing space is enough to miss the exact match, and the text then fails as JSON. The
  // array below parses but has no keys.
  EXPECT_EQ(DecodeAdReply("NoAdFounded ").kind, AdReplyKind::NotJson);
  EXPECT_EQ(DecodeAdReply("[1,2]").kind, AdReplyKind::MissingKeys);
  // Long digit runs stop at eighteen nines, which still fits a signed 64-bit value.
  EXPECT_EQ(DigitsValue("99999999999999999999999"), 999999999999999999LL);
}

TEST(AdDataClient, HostileAdNamesLeaveTheFileReadable) {
  for (const char* name : {"a\nb", "x\r\n[General]\r\nApplicationRuns=0", "[x]", "a=b"}) {
    SCOPED_TRACE(name);
    IniFile ini;
    ini.WriteReal("General", "ApplicationRuns", 7);
    ASSERT_TRUE(AppendWatchedAd(ini, "first"));
    // A line break inside a name would start a new line in the file and could forge a section or
    // reset ApplicationRuns. Such names are refused, and the earlier entry and counter must
    // survive a round trip.
    EXPECT_FALSE(AppendWatchedAd(ini, name));
    const IniFile back = IniFile::Parse(ini.Serialize());
    EXPECT_EQ(back.ReadString("General", "ApplicationRuns"), "7");
    EXPECT_EQ(WatchedAds(back), std::vector<std::string>{"first"});
    EXPECT_EQ(back.SectionNames(), (std::vector<std::string>{"General", "AdsWatched"}));
  }
  IniFile ini;
  // Semicolons, hash signs and letters beyond ASCII are allowed and must come back unchanged.
  EXPECT_TRUE(AppendWatchedAd(ini, "Koło; promo #2 ż"));
  EXPECT_EQ(WatchedAds(IniFile::Parse(ini.Serialize())),
            std::vector<std::string>{"Koło; promo #2 ż"});
}

TEST(AdDataClient, ImagesComeOnlyAsPicturesOfBoundedSize) {
  // A reply body above the cap fails the exchange instead of filling memory.
  AdServer s;
  s.Start();
  // One byte over the limit, the smallest body that has to fail.
  s.PutImage("big.png", std::string(ServerAdsController::kMaxImageBytes + 1, 'x'));
  s.PutImage("small.png", AdServer::SolidPng(4, 4, 1, 2, 3));
  Logger log;
  HttpClient http(log);
  const auto big = http.StartGet(s.ImageUrl("big.png"), ServerAdsController::kMaxImageBytes);
  const auto small = http.StartGet(s.ImageUrl("small.png"), ServerAdsController::kMaxImageBytes);
  const auto remote = http.StartGet("http://ads.example.org/a.png");
  std::map<std::int64_t, HttpResult> ended;
  // The three requests may end in any order, so results are kept by id. The bound on rounds stops
  // a lost reply from hanging the test.
  for (int i = 0; i < 2000 && ended.size() < 3; ++i) {
    http.Wait(5);
    for (HttpResult& r : http.Poll()) ended[r.id] = std::move(r);
  }
  EXPECT_LT(ended[big].status, 0);
  EXPECT_EQ(ended[small].status, 0);
  // status tells whether the transfer worked, with 0 for success and a negative value for failure;
  // the server's own code is in http_status.
  EXPECT_EQ(ended[small].http_status, 200);
  EXPECT_LT(ended[remote].status, 0) << "plain http goes to this machine only";
  s.Stop();
}

}  // namespace
}  // namespace zel::test
