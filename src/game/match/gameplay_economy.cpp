// The match controller's coins, boosters and experience.
#include "game/match/gameplay_controller.h"
#include "game/match/match_ads.h"
#include "game/progress/analytics_helper.h"
#include "game/progress/player_data.h"
#include "game/progress/remote_configs.h"

namespace voravelle {

namespace {

// One purchase's terms, gathered so that Buy can serve both boosters. The count is a snapshot read
// just before the call, and setOwned is the PlayerData setter that writes the new one.
struct BoosterOffer {
  int owned;
  void (*setOwned)(int);
  int limit;
  int price;
  const char* boughtEvent;
};

// With 2 owned, a limit of 3, a price of 50 and 50 coins, the count becomes 3 and the balance 0. A
// further call stops at the limit.
void Buy(GameplayController& controller, const BoosterOffer& offer) {
  if (offer.owned >= offer.limit || controller.PlayerCoin() < offer.price) return;
  offer.setOwned(offer.owned + 1);
  // The coins go last because this raises OnPlayerCoinChanged, whose listeners should find the new
  // booster count already stored.
  controller.SpendPlayerCoin(offer.price, true);
  AnalyticsHelper::LogGenericEvent(offer.boughtEvent);
}

}  // namespace

int GameplayController::PlayerCoin() const { return PlayerData::OwnedCoin(); }

// Spending arrives here as a negative amount. Only the upper end is capped in this method;
// SetOwnedCoin holds the lower end at 0.
void GameplayController::AddPlayerCoin(int coinAmount, bool broadcastEvent) {
  // Rewards are set remotely, and no size of one may turn the balance negative.
  const int64_t balance = int64_t{PlayerCoin()} + coinAmount;
  // The sum is made in 64 bits, since int addition could overflow before the cap applies. A
  // balance of 2147483600 plus 100 is stored as 2147483647.
  PlayerData::SetOwnedCoin(static_cast<int>(std::min<int64_t>(balance, std::numeric_limits<int>::max())));
  if (broadcastEvent) OnPlayerCoinChanged.Raise();
}

void GameplayController::BuyGhostBooster() {
  Buy(*this, {PlayerData::OwnedGhostBoosterCount(), PlayerData::SetOwnedGhostBoosterCount,
              RemoteConfigs::GhostMaxLimit, RemoteConfigs::GhostCoinPrice, "GhostBoosterBuy"});
}

void GameplayController::BuyDoubleGrowBooster() {
  Buy(*this, {PlayerData::OwnedDoubleGrowBoosterCount(), PlayerData::SetOwnedDoubleGrowBoosterCount,
              RemoteConfigs::DoubleGrowMaxLimit, RemoteConfigs::DoubleGrowCoinPrice, "DoubleGrowBoosterBuy"});
}

// The click is logged only when an ad is ready, but the ad is requested either way. A refusal
// comes back as false and grants nothing.
void GameplayController::RequestFreeCoin(bool isReRequest) {
  if (MatchAds::IsRewardedAvailable()) {
    AnalyticsHelper::LogGenericEventWithParams(
        isReRequest ? "FreeGoldPopupButtonClicked" : "FreeGoldButtonClicked", "CoinCount",
        RemoteConfigs::FreeGoldCount);
  }
  MatchAds::ShowRewarded(*this, "request_free_coin", [this](bool isEarned) {
    if (!isEarned) return;
    // Saved before the event, so that a listener that reads PlayerCoin sees the gift included.
    AddPlayerCoin(RemoteConfigs::FreeGoldCount, false);
    OnFreeCoinEarned.Raise(RemoteConfigs::FreeGoldCount);
  });
}

void GameplayController::ProcessXpEarn(bool isDouble) {
  if (!_latestGameplayData) return;
  // The flag doubles as the ad's answer: with 120 earned, true grants 240 and false grants 120.
  // The amount is copied now, so results stored while the ad is open do not change it.
  const auto grant = [this, xp = _latestGameplayData->MainPlayerScoreStats.EarnedXp](bool twice) {
    ProcessXpEarnResult(_xpManager.EarnXp(twice ? 2 * xp : xp));
  };
  if (!isDouble) return grant(false);
  if (MatchAds::IsRewardedAvailable()) AnalyticsHelper::LogGenericEvent("DoubleXPButtonClicked");
  MatchAds::ShowRewarded(*this, "process_xp_earn", grant);
}

// Walks the levels above the starting one up to and including the ending one. When the two are
// equal no reward is given, but the completion event is still raised.
void GameplayController::ProcessXpEarnResult(const XpEarnResult& earned) {
  XpEarnProcessCompleteResult result{.TotalEarnedXp = earned.EarnedXp};
  // Counted so that an ending level at the int limit still ends the loop.
  for (int level = earned.StartingLevel; level < earned.EndingLevel;) {
    ++level;
    // Going from level 3 to 5 with a reward of 100 pays 200 in all, or only the 100 for level 5
    // when OnlyProcessLastLevelRewards is set.
    const bool isPaid = level == earned.EndingLevel || !RemoteConfigs::OnlyProcessLastLevelRewards;
    const int coins = isPaid ? RemoteConfigs::LevelGoldReward : 0;
    AddPlayerCoin(coins, false);

    // The skin lookup does not depend on isPaid, so a level that pays no coins still yields its
    // skin.
    PlayerSnakeSkin* veteranSkin = _skinManager->GetVeteranSkinFromUnlockLevel(level);
    if (veteranSkin && RemoteConfigs::VeteranRewardedOn) {
      _skinManager->SetVeteranSkinRewardedForUnlockLevel(level);
    } else if (veteranSkin) {
      _skinManager->UnlockVeteranSkinForUnlockLevel(level);
    }
    result.AddLevelUp(level, coins, veteranSkin, _skinManager->GetNextVeteranSkinFromLevel(level));
    AnalyticsHelper::LogGenericEventWithParams("Level", "level", level);
  }
  // Raised once, after all rewards are saved. The result is a local, so a listener that needs it
  // later must copy it.
  OnXpEarnProcessCompleted.Raise(result);
}

}  // namespace voravelle
