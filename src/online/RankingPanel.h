#pragma once
#include <vector>

#include "core/services/ReplyReceiver.h"
#include "core/ui/KitButton.h"
#include "core/ui/MenuOverlay.h"
#include "engine/Handle.h"

namespace zel {

class ui_GridView;
class OnRankingObject;
class RankingPanel;

// The arrow beside the ranking's header, in the margin the header leaves at the view's
// left edge; it takes touches across that whole margin.
class RankingBackButton : public KitButton {
 public:
  static constexpr double kSize = 90;
  explicit RankingBackButton(RankingPanel* panel) : panel_(panel) {}
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  bool TakesPress() const override;
  void OnClick() override { ClosePanel(); }
  void ClosePanel();

 private:
  Handle<RankingPanel> panel_;
};

// The game server's top scores as a scrolling list in a clipped window, with the player's
// own row marked, or added below the list when the player is not among them.
class RankingPanel : public MenuOverlay, public ReplyReceiver {
 public:
  enum Operation { kHandleTopScoresReply = 1, kHandlePositionReply = 2 };
  static constexpr double topPanelOffset = 65;
  static constexpr double elementHeight = 110;
  static constexpr double kListBottomGap = 80;
  static constexpr double bgMaxAlpha = 0.8;
  static constexpr double alphaSpeed = 2.7;
  static constexpr double kListRadius = 29;
  static constexpr double kTitleWidth = 250;
  // A reply without "scores" is asked again, but not for ever.
  static constexpr int kMaxTopScoresAsks = 4;
  static constexpr int kDepth = 870'000;

  RankingPanel() : MenuOverlay(MenuOverlayKind::RankingPanel) {}
  static RankingPanel* Open(Game& game);

  int viewPortNumber = 1;
  double gridStartPosition = 0, gridEndPosition = 0;
  double header_w = 900, header_h = 130;
  bool fading_in = true, fading_out = false;
  int top_scores_asks = 0;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnPress(double, double) override {}  // modal
  void OnBackUp() override;
  void OnDestroy() override;
  void RunReplyOperation(int operation) override;

  void RequestTopScores();
  void HandleTopScoresReply();
  void OpenListWindow();
  void RequestOwnPosition();
  void HandlePositionReply();
  void SyncAlpha();
  void Close();

  ui_GridView* grid() const;
  std::vector<OnRankingObject*> Rows() const;
  bool ListWindowOpen() const { return list_window_open_; }

 private:
  OnRankingObject* MakeRow(int place, std::string name, long long score, int gender, int avatar);
  Handle<ui_GridView> grid_;
  Handle<RankingBackButton> back_;
  bool list_window_open_ = false;
};

}  // namespace zel
