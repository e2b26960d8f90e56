#include "online/RankingPanel.h"

#include <algorithm>
#include <cmath>

#include "core/Analytics.h"
#include "core/Language.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "core/ui/ui_GridView.h"
#include "engine/Canvas.h"
#include "online/NetworkManager.h"
#include "online/OnRankingObject.h"
#include "online/RankingReplies.h"

namespace zel {

namespace {
constexpr const char* kHeaderSprite = "spr_ranking_header";
}  // namespace

// --- the back button ---

void RankingBackButton::OnCreate() {
  screen_fixed = true;
  depth = RankingPanel::kDepth + 2;
  sprite = "spr_ranking_back_button";
  alpha = 0;
  SetHitBox(-kSize / 2, -kSize / 2, kSize / 2, kSize / 2);
}

bool RankingBackButton::TakesPress() const {
  const RankingPanel* p = panel_.get();
  return p && !p->fading_out;
}

void RankingBackButton::ClosePanel() {
  if (RankingPanel* p = panel_.get()) {
    if (p->fading_out) return;
    if (p->alpha >= 1) PlaySound(game(), "ClickSound", 0);
    p->Close();
  }
}

void RankingBackButton::OnDraw(Canvas& canvas) {
  if (alpha <= 0) return;
  canvas.DrawSprite(sprite, 0, x, scene().view().y + y, 1, 1, 0, tint, alpha);
}

// --- the panel ---

RankingPanel* RankingPanel::Open(Game& game) {
  Scene& scene = game.engine.scene();
  const View& v = scene.view();
  return scene.CreateAt<RankingPanel>(v.x + v.w / 2, 0);
}

void RankingPanel::OnCreate() {
  screen_fixed = true;
  depth = kDepth;
  const View& v = scene().view();
  SetHitBox(v.x - x, 0, v.x + v.w - x, v.h);
  // 1.
  if (const SpriteInfo* info = game().assets.Sprite(kHeaderSprite)) {
    header_w = info->width;
    header_h = info->height;
  }
  gridStartPosition = topPanelOffset + header_h;
  gridEndPosition = v.h - kListBottomGap;
  // Beside the header, not on it: centred in the margin between the view's left edge and
  // the header, level with the header's middle.
  const double margin = std::max(0.0, (x - header_w / 2) - v.x);
  auto* back =
      scene().CreateAt<RankingBackButton>(v.x + margin / 2, topPanelOffset + header_h / 2, this);
  const double reach = std::min(RankingBackButton::kSize, margin) / 2;
  back->SetHitBox(-reach, -RankingBackButton::kSize / 2, reach, RankingBackButton::kSize / 2);
  back_ = back;
  // 2.
  RequestTopScores();
  // 3.
  alpha = 0;
  SyncAlpha();
  // 4.
  Analytics_SendEvent(game(), "Ranking", "Wejscie");
}

void RankingPanel::RequestTopScores() {
  NetworkManager* nm = NetworkManager::Of(game());
  if (!nm) return;
  ++top_scores_asks;
  nm->GetTopScores(this, kHandleTopScoresReply);
}

void RankingPanel::RequestOwnPosition() {
  NetworkManager* nm = NetworkManager::Of(game());
  if (!nm) return;
  nm->GetRankPosition(this, kHandlePositionReply);
}

void RankingPanel::RunReplyOperation(int operation) {
  if (operation == kHandleTopScoresReply) HandleTopScoresReply();
  if (operation == kHandlePositionReply) HandlePositionReply();
}

ui_GridView* RankingPanel::grid() const {
  return grid_.get();
}

std::vector<OnRankingObject*> RankingPanel::Rows() const {
  std::vector<OnRankingObject*> out;
  if (ui_GridView* g = grid_.get())
    for (auto& h : g->items)
      if (auto* row = dynamic_cast<OnRankingObject*>(h.get())) out.push_back(row);
  return out;
}

OnRankingObject* RankingPanel::MakeRow(int place, std::string name, long long score, int gender,
                                       int avatar) {
  const View& v = scene().view();
  auto* row = scene().CreateAt<OnRankingObject>(x, v.y + gridStartPosition);
  row->rankingId = place;
  row->rankingName = std::move(name);
  row->rankingScore = score;
  row->rankingGender = gender;
  row->rankingAvatar = avatar;
  row->alpha = alpha;
  row->row_width = header_w;
  row->SetHitBox(-header_w / 2, 0, header_w / 2, elementHeight);
  row->clip_left = x - header_w / 2;
  row->clip_top = gridStartPosition;
  row->clip_w = header_w;
  row->clip_h = gridEndPosition - gridStartPosition - 8;
  row->PrepareTexts();
  return row;
}

void RankingPanel::HandleTopScoresReply() {
  Record reply = std::move(http_data);
  http_data = nullptr;
  // 1.
  if (reply.is_null()) return;
  std::optional<std::vector<RankingEntry>> scores = ReadTopScores(reply);
  // 2. Asked again at once, a bounded number of times.
  if (!scores) {
    if (top_scores_asks < kMaxTopScoresAsks) {
      RequestTopScores();
    } else {
      game().log.Warn("the top scores came without their list: the ranking stays empty");
    }
    return;
  }
  if (grid_.get()) return;  // a late answer to an earlier ask
  // 3.
  const View& v = scene().view();
  auto* grid = scene().CreateAt<ui_GridView>(x, v.y + gridStartPosition);
  grid->depth = kDepth + 1;
  grid->SetSize(v.w, gridEndPosition - gridStartPosition);
  grid->rowHeight = elementHeight;
  grid->columnWidth = v.w;
  grid->columnsNumber = 1;
  grid_ = Handle<ui_GridView>(grid);
  // 4.
  for (std::size_t i = 0; i < scores->size(); ++i) {
    const RankingEntry& e = (*scores)[i];
    grid->items.emplace_back(MakeRow(static_cast<int>(i) + 1, e.name, e.score, e.gender, e.avatar));
  }
  // 5.
  grid->LayOutItems();
  OpenListWindow();
  RequestOwnPosition();
}

void RankingPanel::OpenListWindow() {
  list_window_open_ = true;
}

void RankingPanel::HandlePositionReply() {
  Record reply = std::move(http_data);
  http_data = nullptr;
  ui_GridView* grid = grid_.get();
  // 1. Also a "pos" that is no whole number of at least 0.
  std::optional<long long> pos = ReadRankPosition(reply);
  if (!grid || !pos) return;
  std::vector<OnRankingObject*> rows = Rows();
  if (*pos < static_cast<long long>(rows.size())) {
    // 2.
    rows[static_cast<std::size_t>(*pos)]->currentUser = 1;
  } else {
    // 3.
    const UserPreferences& p = game().userPreferences();
    OnRankingObject* own = MakeRow(
        static_cast<int>(*pos + 1), globals().playerName, std::llround(p.playerMoney),
        static_cast<int>(std::lround(p.user_gender)), static_cast<int>(std::lround(p.user_image)));
    own->currentUser = 1;
    grid->items.emplace_back(own);
  }
  // 4.
  grid->LayOutItems();
}

void RankingPanel::SyncAlpha() {
  if (RankingBackButton* b = back_.get()) b->alpha = alpha;
  for (OnRankingObject* row : Rows()) row->alpha = alpha;
}

void RankingPanel::Close() {
  fading_in = false;
  fading_out = true;
}

void RankingPanel::OnBackUp() {
  if (fading_out) return;
  if (alpha >= 1) PlaySound(game(), "ClickSound", 0);
  Close();
}

void RankingPanel::OnStep() {
  const double dt = delta_time_sec(game());
  if (fading_in) {
    alpha = std::min(1.0, alpha + alphaSpeed * dt);
    if (alpha >= 1) fading_in = false;
  } else if (fading_out) {
    alpha = std::max(0.0, alpha - alphaSpeed * dt);
    if (alpha <= 0) {
      Destroy();
      return;
    }
  }
  SyncAlpha();
}

void RankingPanel::OnDestroy() {
  // The grid takes its rows with it.
  if (ui_GridView* g = grid_.get()) g->Destroy();
  if (RankingBackButton* b = back_.get()) b->Destroy();
  list_window_open_ = false;
}

void RankingPanel::OnDraw(Canvas& canvas) {
  if (alpha <= 0) return;
  const View& v = scene().view();
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + v.h, Color::Black(), bgMaxAlpha * alpha);
  // The white rounded list.
  const double l = x - header_w / 2, r = x + header_w / 2;
  const double t = v.y + gridStartPosition - 15, b = v.y + gridEndPosition;
  const double rad = kListRadius;
  canvas.FillRect(l + rad, t, r - rad, b, Color::White(), alpha);
  canvas.FillRect(l, t + rad, r, b - rad, Color::White(), alpha);
  for (double cx : {l + rad, r - rad})
    for (double cy : {t + rad, b - rad}) canvas.FillCircle(cx, cy, rad, Color::White(), alpha);
  canvas.DrawSprite(kHeaderSprite, 0, x, v.y + topPanelOffset, 1, 1, 0, Color::White(), alpha);
  TextStyle s = TextStyle::Centred(get_fnt_Lato_Heavy_90px(game()));
  s.alpha = alpha;
  const std::string title = GetString(game(), "ranking_panel");
  s.xscale = s.yscale = BestFitSingleLine(game(), title, s.font, kTitleWidth, 1, 1);
  canvas.DrawText(s, title, x, v.y + topPanelOffset + header_h / 2 - 4);
}

}  // namespace zel
