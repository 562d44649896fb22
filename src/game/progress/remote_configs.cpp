#include "game/progress/remote_configs.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "game/progress/price_lists.h"

namespace voravelle {

namespace {

bool IsNotNegative(int value) { return value >= 0; }
bool IsPositive(int value) { return value > 0; }
bool IsSkinPriceList(const std::string& text) { return ParseSkinPriceList(text).has_value(); }
bool IsOfferList(const std::string& text) { return ParseOfferList(text).has_value(); }

// Each of these makes objects in proportion to its value: progress knobs, snakes, and a body part for every
// 10 of length. The upper limits lie far beyond anything playable.
bool IsLevelsPerSkin(int levels) { return levels >= 1 && levels <= 1000; }
bool IsEnemyCount(int count) { return count >= 0 && count <= 1000; }
bool IsStartLength(int length) { return length >= 10 && length <= 10'000; }
bool IsStartMultiplier(int multiplier) { return multiplier <= MaxSizeMultiplier; }

// A key whose turned-away values are logged. The field then keeps what it holds, which at loading time is
// the default.
template <class T, class Check>
sdk::RemoteKey Checked(std::string name, T& field, Check isValid) {
  auto check = [name, &field, isValid](const T& value) {
    if (isValid(value)) return true;
    engine::Log::Error("RemoteConfigs, {} cannot be {}; it stays {}.", name, value, field);
    return false;
  };
  return {std::move(name), field, std::move(check)};
}

}  // namespace

const sdk::RemoteConfigClass RemoteConfigs::Keys{
    {"TargetFrameRate", TargetFrameRate},
    {"DefaultStandardSkinPrice", DefaultStandardSkinPrice},
    Checked("StandardSkinPriceList", StandardSkinPriceList, IsSkinPriceList),
    Checked("VeteranSkinUnlockPerLevel", VeteranSkinUnlockPerLevel, IsLevelsPerSkin),
    {"ActiveGameModeIndex", ActiveGameModeIndex},
    Checked("StandardModeEnemyCount", StandardModeEnemyCount, IsEnemyCount),
    Checked("StandardModeMainPlayerStartLengthScore", StandardModeMainPlayerStartLengthScore, IsStartLength),
    Checked("StandardModeEnemyStartLengthScore", StandardModeEnemyStartLengthScore, IsStartLength),
    Checked("StandardModeEnemyStartLengthScoreMax", StandardModeEnemyStartLengthScoreMax, IsStartLength),
    {"StandardModeContinuousInterstitialCooldown", StandardModeContinuousInterstitialCooldown},
    Checked("TimedModeGameDuration", TimedModeGameDuration, IsPositive),
    {"TimedModeHalfTimeOn", TimedModeHalfTimeOn},
    Checked("TimedModeEnemyCount", TimedModeEnemyCount, IsEnemyCount),
    Checked("TimedModeMainPlayerStartLengthScore", TimedModeMainPlayerStartLengthScore, IsStartLength),
    Checked("TimedModeEnemyStartLengthScore", TimedModeEnemyStartLengthScore, IsStartLength),
    Checked("TimedModeEnemyStartLengthScoreMax", TimedModeEnemyStartLengthScoreMax, IsStartLength),
    Checked("TimedModeExtraTimeOfferAmount", TimedModeExtraTimeOfferAmount, IsNotNegative),
    Checked("TimedModeReviveOffers", TimedModeReviveOffers, IsOfferList),
    {"TimedModeLobbyEnabled", TimedModeLobbyEnabled},
    Checked("TimedModeLobbyMinWaitDuration", TimedModeLobbyMinWaitDuration, IsNotNegative),
    Checked("TimedModeLobbyMaxWaitDuration", TimedModeLobbyMaxWaitDuration, IsNotNegative),
    Checked("StartMultiplier", StartMultiplier, IsStartMultiplier),
    Checked("GhostDefaultValue", GhostDefaultValue, IsNotNegative),
    Checked("GhostMaxLimit", GhostMaxLimit, IsNotNegative),
    Checked("GhostCoinPrice", GhostCoinPrice, IsNotNegative),
    Checked("DoubleGrowDefaultValue", DoubleGrowDefaultValue, IsNotNegative),
    Checked("DoubleGrowMaxLimit", DoubleGrowMaxLimit, IsNotNegative),
    Checked("DoubleGrowCoinPrice", DoubleGrowCoinPrice, IsNotNegative),
    Checked("StartingGoldAmount", StartingGoldAmount, IsNotNegative),
    Checked("FreeGoldCount", FreeGoldCount, IsNotNegative),
    Checked("LevelGoldReward", LevelGoldReward, IsNotNegative),
    {"VeteranRewardedOn", VeteranRewardedOn},
    {"AppRationOn", AppRationOn},
    {"OnlyProcessLastLevelRewards", OnlyProcessLastLevelRewards},
    {"ShowInterOnStart", ShowInterOnStart},
    {"ShowInterOnFinished", ShowInterOnFinished},
    {"AudioSkippableAdFrequency", AudioSkippableAdFrequency},
    {"ShowAudioSkippable", ShowAudioSkippable},
    {"ShowAudioRewarded", ShowAudioRewarded},
    {"AudioRewardedTryAgainTime", AudioRewardedTryAgainTime},
};

}  // namespace voravelle
