// The money in the top bar opens the ranking: the top scores from the loopback server in a
// clipped scrolling list, with the player's own place marked or added below.
#include <gtest/gtest.h>

#include "OnlineFixture.h"
#include "core/ui/MenuGates.h"
#include "core/ui/ui_GridView.h"
#include "online/OnRankingObject.h"
#include "online/RankingPanel.h"
#include "online/RankingReplies.h"
#include "platform/services/ScriptedAnalytics.h"
#include "worldmap/CashPanel.h"

namespace zel::test {
namespace {

constexpr int kTopScores = 4, kRankPosition = 7;
using nlohmann::json;

json TenScores() {
  json scores = json::array();
  for (int i = 0; i < 10; ++i)
    scores.push_back({{"name", "gracz " + std::to_string(i + 1)},
                      {"score", 100000 - 5000 * i},
                      {"gender", i % 2 ? json(1) : json("2")},
                      {"avatar", std::to_string(i)}});
  return scores;
}

// A signed-in phone player "ALA" (a man, portrait 3, 1200 money from the server) whose server
// answers the ranking with `scores` and the player's place with `pos`.
OnlineSetup RankedPlayer(json scores, json pos, bool draw = false) {
  return {.os = "android",
          .desktop_build = false,
          .server =
              [scores, pos](GameServer& s) {
                s.PutAccount("123", {.name = "ALA", .gender = 1, .avatar = 3, .score = 1200});
                s.Route(kPlayer, kTopScores, [scores](GameServer&, const json&, auto&) -> json {
                  return scores.is_null() ? json::object() : json{{"scores", scores}};
                });
                s.Route(kPlayer, kRankPosition, [pos](GameServer&, const json&, auto&) -> json {
                  return pos.is_null() ? json::object() : json{{"pos", pos}};
                });
              },
          .before_boot =
              [](TestGame& t) {
                t.scripted().sign_in->answers.push_back(
                    ScriptedSignIn::Answer::Succeed("g-123", "Ala G"));
              },
          .draw = draw};
}

struct Ranking {
  explicit Ranking(const OnlineSetup& s) : g(s) {}
  bool Open() {
    if (!g.ReachMap()) return false;
    if (g.StepUntil([&] { return MainMenuControllEnable(g.game()) == 1; }, 600) < 0) return false;
    CashPanel* cash = g.t->Find<CashPanel>();
    const double y = g.game().engine.scene().view().y + cash->y;
    g.t->Press(cash->x, y);
    g.Settle();
    g.t->Release(cash->x, y);
    g.StepUntil([&] { return g.nm()->QueueLength() == 0 && panel(); }, 120);
    g.Step(60);  // the fade-in
    return panel() != nullptr;
  }
  RankingPanel* panel() { return g.t->Find<RankingPanel>(); }
  OnlineGame g;
};

TEST(Ranking, OwnPlaceFromPos) {
  struct Case {
    const char* name;
    json pos;
    int rows;
    int marked;  // index of the marked row, -1 for none
  };
  const Case cases[] = {
      {"57: an eleventh row, place 58", 57, 11, 10},
      {"2: the third row, with its medal", 2, 10, 2},
      {"numeric text", "4", 10, 4},
      {"-1 does nothing", -1, 10, -1},
      {"\"x\" does nothing", "x", 10, -1},
      {"a fraction does nothing", 1.5, 10, -1},
      {"no pos does nothing", json(), 10, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ranking r(RankedPlayer(TenScores(), c.pos));
    ASSERT_TRUE(r.Open());
    std::vector<OnRankingObject*> rows = r.panel()->Rows();
    ASSERT_EQ(static_cast<int>(rows.size()), c.rows);
    for (int i = 0; i < c.rows; ++i) {
      EXPECT_EQ(rows[i]->rankingId, i < 10 ? i + 1 : 58);
      EXPECT_EQ(rows[i]->currentUser, i == c.marked ? 1 : 0) << i;
    }
    EXPECT_EQ(rows[0]->rankingName, "GRACZ 1");
    EXPECT_EQ(rows[1]->rankingGender, 1);
    EXPECT_EQ(rows[2]->rankingGender, 2);  // "2" as text
    EXPECT_EQ(rows[2]->rankingAvatar, 2);
    if (c.rows == 11) {
      EXPECT_EQ(rows[10]->rankingName, "ALA");
      EXPECT_EQ(rows[10]->rankingScore, 1200);
      EXPECT_EQ(rows[10]->rankingGender, 1);
      EXPECT_EQ(rows[10]->rankingAvatar, 3);
      // The position request carries the nick and the money.
      EXPECT_EQ(r.g.server.RequestsFor(kPlayer, kRankPosition).at(0).json,
                json::parse(R"({"name":"ALA","score":1200})"));
    }
  }
}

TEST(Ranking, AnEmptyListShowsOnlyThePlayerAndAListlessReplyIsAskedAgainABoundedNumberOfTimes) {
  {
    Ranking r(RankedPlayer(json::array(), 0));
    ASSERT_TRUE(r.Open());
    std::vector<OnRankingObject*> rows = r.panel()->Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->rankingId, 1);
    EXPECT_EQ(rows[0]->currentUser, 1);
    // Opening counts once in the analytics.
    const auto& events = r.g.t->scripted().analytics->events;
    EXPECT_EQ(std::count_if(
                  events.begin(), events.end(),
                  [](const auto& e) { return e.category == "Ranking" && e.action == "Wejscie"; }),
              1);
  }
  Ranking r(RankedPlayer(json(), 0));
  ASSERT_TRUE(r.Open());
  r.g.Step(30);
  EXPECT_EQ(r.g.server.CountOf(kPlayer, kTopScores), RankingPanel::kMaxTopScoresAsks);
  EXPECT_EQ(r.panel()->grid(), nullptr);
  EXPECT_EQ(r.g.server.CountOf(kPlayer, kRankPosition), 0);
}

TEST(Ranking, BackKeyAndBackButtonCloseItWithItsRows) {
  for (bool key : {true, false}) {
    SCOPED_TRACE(key ? "back key" : "back button");
    Ranking r(RankedPlayer(TenScores(), 57));
    ASSERT_TRUE(r.Open());
    EXPECT_EQ(MainMenuControllEnable(r.g.game()), 0);
    if (key) {
      r.g.t->Back();
    } else {
      RankingBackButton* b = r.g.t->Find<RankingBackButton>();
      r.g.t->Tap(b->x, r.g.game().engine.scene().view().y + b->y);
    }
    r.g.StepUntil([&] { return r.panel() == nullptr; }, 60);
    EXPECT_EQ(r.panel(), nullptr);
    EXPECT_EQ(r.g.t->CountOf<OnRankingObject>(), 0);
    EXPECT_EQ(r.g.t->CountOf<ui_GridView>(), 0);
  }
}

TEST(Ranking, ReadersOfTheReplies) {
  EXPECT_FALSE(ReadTopScores(json::parse(R"({"result":0})")));
  EXPECT_FALSE(ReadTopScores(json::parse(R"({"scores":"x"})")));
  auto s = ReadTopScores(json::parse(R"({"scores":[{"name":7,"score":"12","gender":"x"},3]})"));
  ASSERT_TRUE(s);
  ASSERT_EQ(s->size(), 2u);
  EXPECT_EQ((*s)[0].name, "7");
  EXPECT_EQ((*s)[0].score, 12);
  EXPECT_EQ((*s)[0].gender, -1);
  EXPECT_EQ((*s)[1].name, "");
  for (const char* bad :
       {R"({"pos":-1})", R"({"pos":"x"})", R"({"pos":2.5})", R"({"pos":null})", R"({})", R"([1])"})
    EXPECT_FALSE(ReadRankPosition(json::parse(bad))) << bad;
  EXPECT_EQ(ReadRankPosition(json::parse(R"({"pos":"0"})")), 0);
}

TEST(Ranking, OnScreenWithThePlayersRow) {
  Ranking r(RankedPlayer(TenScores(), 2, true));
  ASSERT_TRUE(r.Open());
  r.g.Step();
  ASSERT_TRUE(r.g.t->Screenshot("ranking_own_row"));
  RankingPanel* p = r.panel();
  std::vector<OnRankingObject*> rows = p->Rows();
  OnRankingObject* own = rows.at(2);
  // The highlight's yellow across the player's row, none on the row above.
  auto yellow = [&](OnRankingObject* row) {
    return r.g.t->CountPixels(row->x - 400, row->y + 20, row->x + 400, row->y + 90,
                              Color::Rgb(255, 224, 120), 30);
  };
  EXPECT_GT(yellow(own), 3000);
  EXPECT_LT(yellow(rows[1]), 500);
  // Rows below the list's window are not drawn over the veil under it.
  const double below = r.g.game().engine.scene().view().y + p->gridEndPosition + 10;
  EXPECT_EQ(r.g.t->CountPixels(p->x - 400, below, p->x + 400, below + 60, Color::White(), 10), 0);
  EXPECT_EQ(r.g.game().log.CountContaining("missing asset"), 0);

  // The back arrow stands beside the header, clear of it and wholly in the view: its ink is
  // what changes when the same frame is drawn without it.
  const ScreenImage shot = r.g.t->Grab();
  RankingBackButton* back = r.g.t->Find<RankingBackButton>();
  ASSERT_NE(back, nullptr);
  back->visible = false;
  r.g.Step();
  const View& v = r.g.game().engine.scene().view();
  const std::optional<Box> arrow = shot.ChangedBox(r.g.t->Grab(), {v.x, v.y, v.x + v.w, v.y + v.h});
  ASSERT_TRUE(arrow);
  const double header_top = v.y + RankingPanel::topPanelOffset;
  const Box header{p->x - p->header_w / 2, header_top, p->x + p->header_w / 2,
                   header_top + p->header_h};
  EXPECT_FALSE(arrow->Overlaps(header)) << arrow->x1 << ".." << arrow->x2;
  EXPECT_TRUE(arrow->Inside({v.x, v.y, v.x + v.w, v.y + v.h}, 1)) << arrow->x1;
  // Level with the header, so it reads as the header's button.
  EXPECT_LT(std::abs((arrow->y1 + arrow->y2) / 2 - (header.y1 + header.y2) / 2), 12);
  // A tap on it still closes the panel.
  back->visible = true;
  r.g.t->Tap(back->x, v.y + back->y);
  r.g.Step(40);
  EXPECT_EQ(r.panel(), nullptr);
}

}  // namespace
}  // namespace zel::test
