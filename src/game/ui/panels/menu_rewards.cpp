// The menu's coins, and its chain of level-up popups.
#include "game/progress/player_data.h"
#include "game/progress/remote_configs.h"
#include "game/ui/panels/menu_panel.h"
#include "game/ui/popups/free_coin_notification_popup.h"
#include "game/ui/popups/new_level_popup.h"
#include "game/ui/popups/skins_popup.h"
#include "game/ui/widgets/currency_hud_widget.h"
#include "game/ui/widgets/xp_earn_feedback_widget.h"
#include "game/ui/widgets/xp_progress_widget.h"

namespace voravelle {

// Shows the saved balance less the rewards whose popups are still to come. While coins are flying
// it only notes that the display is behind, and HandleCoinsLanded calls it again.
void MenuPanel::ShowCoins() {
  _isCoinDisplayStale = currencyHudWidget->IsAnimating();
  if (_isCoinDisplayStale) return;

  // The coins of every level are saved at once, but each level's fly in with its popup.
  int coins = PlayerData::OwnedCoin();
  const auto& levelUps = _latestXpEarnProcessCompleteResult.LevelUps;
  // Starts after the level now on show. With 100 coins saved and levels worth 10, 20 and 30, the
  // first popup goes with 100 - 20 - 30 = 50, the second with 70 and the last with 100.
  for (size_t i = _latestShownLevelUpResultIndex + 1; i < levelUps.size(); ++i) {
    // Coins spent in the meantime can leave less than the pending rewards, and the display must
    // not go below zero.
    coins = std::max(coins - levelUps[i].EarnedCoin, 0);
  }
  currencyHudWidget->SetCurrencyAmount(coins);
}

void MenuPanel::HandleCoinsLanded() {
  if (_isCoinDisplayStale) ShowCoins();
}

void MenuPanel::HandleFreeCoinEarned(int coinAmount) {
  freeCoinNotificationPopup->ShowPanel();
  currencyHudWidget->AddCurrencyWithAnimation(coinAmount,
                                              freeCoinNotificationPopup->GetCoinIconScreenPosition());
}

void MenuPanel::HandleXpEarnProcessCompleted(const XpEarnProcessCompleteResult& result) {
  // Stored before anything else, since the popup chain and ShowCoins read this copy long after the
  // event.
  _latestXpEarnProcessCompleteResult = result;
  xpProgressWidget->SetLevel(PlayerData::PlayerLevel());
  if (!result.LevelUps.empty()) {
    // For three levels the index is 2 with the setting on, so only the last popup appears, and 0
    // otherwise. The subtraction is sound because the list is not empty here.
    _latestShownLevelUpResultIndex =
        RemoteConfigs::OnlyProcessLastLevelRewards ? result.LevelUps.size() - 1 : 0;
    ShowLevelUp();
    ShowXp();
  } else if (result.TotalEarnedXp > 0) {
    // Without a new level the bar waits for the feedback to finish; with one it is updated at
    // once.
    xpEarnFeedbackWidget->Show(result.TotalEarnedXp, [this] { ShowXp(); });
  }
}

// The index must lie within LevelUps, which both callers see to.
void MenuPanel::ShowLevelUp() {
  const LevelUpResult& level = _latestXpEarnProcessCompleteResult.LevelUps[_latestShownLevelUpResultIndex];
  if (level.EarnedVeteranSkin) {
    newLevelPopup->PrepareForVeteranUnlock(*level.EarnedVeteranSkin, level.NewLevel, level.EarnedCoin,
                                           level.NextVeteranSkin);
  } else {
    newLevelPopup->PrepareForNewLevel(level.NewLevel, level.EarnedCoin, level.NextVeteranSkin);
  }
  newLevelPopup->ShowPanel();
  currencyHudWidget->AddCurrencyWithAnimation(level.EarnedCoin, newLevelPopup->GetEarnedCoinIconScreenPos());
}

void MenuPanel::ContinueLevelUps() {
  const XpEarnProcessCompleteResult& result = _latestXpEarnProcessCompleteResult;
  // With three levels, closing the first two popups moves the index to 1 and then 2. Closing the
  // third finds 3 < 3 false and goes on to the store, if a veteran skin was unlocked.
  if (_latestShownLevelUpResultIndex + 1 < result.LevelUps.size()) {
    ++_latestShownLevelUpResultIndex;
    ShowLevelUp();
  } else if (result.ContainsVeteranUnlock) {
    skinsPopup->ShowPanel();
    skinsPopup->ForceOpenVeteranTab(result.LatestUnlockedVeteranSkin);
  }
}

}  // namespace voravelle
