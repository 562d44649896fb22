#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "game/ui/popups/leaderboard_item.h"
#include "game/ui/popups/xp_offer_popup.h"

namespace voravelle {

// The standings of the last match, scrolled to the player. Without experience to double, it only closes.
class LeaderboardWithXpPopup final : public XpOfferPopup {
 public:
  engine::Button* continueButton = nullptr;
  engine::Text* infoEarnedXpDescriptionText = nullptr;
  engine::ScrollView* leaderboardItemScrollRect = nullptr;
  // The scroll view's content.
  engine::LayoutGroup* leaderBoardItemContainer = nullptr;
  engine::Template<LeaderboardItem> itemTemplate;

 private:
  void Awake() override;
  void OnShowPanel() override;

  void SetRowCount(size_t count);
  void ScrollTo(const LeaderboardItem& row);

  std::vector<LeaderboardItem*> _rows;
};

}  // namespace voravelle
