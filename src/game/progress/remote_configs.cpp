#include "game/progress/remote_configs.h"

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

}  // namespace

const sdk::RemoteConfigClass RemoteConfigs::Keys{
    {"TargetFrameRate", TargetFrameRate},
    {"DefaultStandardSkinPrice", DefaultStandardSkinPrice},
    {"StandardSkinPriceList", StandardSkinPriceList, IsSkinPriceList},
    {"VeteranSkinUnlockPerLevel", VeteranSkinUnlockPerLevel, IsLevelsPerSkin},
    {"ActiveGameModeIndex", ActiveGameModeIndex},
    {"StandardModeEnemyCount", StandardModeEnemyCount, IsEnemyCount},
    {"StandardModeMainPlayerStartLengthScore", StandardModeMainPlayerStartLengthScore, IsStartLength},
    {"StandardModeEnemyStartLengthScore", StandardModeEnemyStartLengthScore, IsStartLength},
    {"StandardModeEnemyStartLengthScoreMax", StandardModeEnemyStartLengthScoreMax, IsStartLength},
    {"StandardModeContinuousInterstitialCooldown", StandardModeContinuousInterstitialCooldown},
    {"TimedModeGameDuration", TimedModeGameDuration, IsPositive},
    {"TimedModeHalfTimeOn", TimedModeHalfTimeOn},
    {"TimedModeEnemyCount", TimedModeEnemyCount, IsEnemyCount},
    {"TimedModeMainPlayerStartLengthScore", TimedModeMainPlayerStartLengthScore, IsStartLength},
    {"TimedModeEnemyStartLengthScore", TimedModeEnemyStartLengthScore, IsStartLength},
    {"TimedModeEnemyStartLengthScoreMax", TimedModeEnemyStartLengthScoreMax, IsStartLength},
    {"TimedModeExtraTimeOfferAmount", TimedModeExtraTimeOfferAmount, IsNotNegative},
    {"TimedModeReviveOffers", TimedModeReviveOffers, IsOfferList},
    {"TimedModeLobbyEnabled", TimedModeLobbyEnabled},
    {"TimedModeLobbyMinWaitDuration", TimedModeLobbyMinWaitDuration, IsNotNegative},
    {"TimedModeLobbyMaxWaitDuration", TimedModeLobbyMaxWaitDuration, IsNotNegative},
    {"StartMultiplier", StartMultiplier, IsStartMultiplier},
    {"GhostDefaultValue", GhostDefaultValue, IsNotNegative},
    {"GhostMaxLimit", GhostMaxLimit, IsNotNegative},
    {"GhostCoinPrice", GhostCoinPrice, IsNotNegative},
    {"DoubleGrowDefaultValue", DoubleGrowDefaultValue, IsNotNegative},
    {"DoubleGrowMaxLimit", DoubleGrowMaxLimit, IsNotNegative},
    {"DoubleGrowCoinPrice", DoubleGrowCoinPrice, IsNotNegative},
    {"StartingGoldAmount", StartingGoldAmount, IsNotNegative},
    {"FreeGoldCount", FreeGoldCount, IsNotNegative},
    {"LevelGoldReward", LevelGoldReward, IsNotNegative},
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
