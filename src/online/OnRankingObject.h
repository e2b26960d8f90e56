#pragma once
#include <string>

#include "core/ui/ui_GridItem.h"
#include "online/PortraitDisc.h"

namespace zel {

// One row of the ranking: place, portrait, name and money; the player's own row stands
// on a highlight. Drawn only inside the list's window.
class OnRankingObject : public ui_GridItem {
 public:
  static constexpr double kHeight = 110;

  int rankingId = 0;
  std::string rankingName;
  long long rankingScore = 0;
  int rankingGender = -1, rankingAvatar = -1;
  int currentUser = 0;

  // The list's window in scene units from the view's top (set by the panel).
  double clip_left = 0, clip_top = 0, clip_w = 0, clip_h = 0, row_width = 900;

  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  void OnDestroy() override;
  void PrepareTexts();

  const std::string& portrait() const { return portrait_; }
  const std::string& money_text() const { return money_; }

 private:
  std::string portrait_, money_, place_;
  double name_scale_ = 1, money_scale_ = 1, place_scale_ = 1;
  PortraitDisc disc_;
};

}  // namespace zel
