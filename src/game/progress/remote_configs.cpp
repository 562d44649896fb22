/*
 * Builds the table through which the SDK writes into the RemoteConfigs fields. An entry ties a key
 * to its field, and those made with Checked also carry a test that can turn a new value away. Most
 * tests look at the new value alone, but those for computer snakes also read the fields beside it,
 * so what was written earlier affects their answer. The two text lists are tested with the same
 * parsers that turn them into data.
 */
#include "game/progress/remote_configs.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "game/progress/price_lists.h"

namespace voravelle {

namespace {

bool IsNotNegative(int value) { return value >= 0; }
// The parsed list is thrown away here. SkinManager::Initialize parses the text again and takes the
// result without asking whether there is one, so it relies on this test.
bool IsSkinPriceList(const std::string& text) { return ParseSkinPriceList(text).has_value(); }
bool IsOfferList(const std::string& text) { return ParseOfferList(text).has_value(); }

// Each of these makes objects in proportion to its value: progress knobs, snakes, and a body part for every
// 10 of length.
bool IsLevelsPerSkin(int levels) { return levels >= 1 && levels <= 1000; }
// One body part stands for 10 of length, so the lower bound is a snake of a single part.
bool IsStartLength(int length) { return length >= 10 && length <= RemoteConfigs::MaxStartLengthScore; }
// The tighter limit leaves room for the size multiplier: 400 times the highest multiplier of 100
// is a length of 40,000.
bool IsMainPlayerStartLength(int length) {
  return IsStartLength(length) && length <= RemoteConfigs::MaxMainPlayerStartLengthScore;
}
// There is no lower bound, since 1 or less is the way to hide the bigger start.
bool IsStartMultiplier(int multiplier) { return multiplier <= MaxSizeMultiplier; }
// A match needs at least one second, while the extra time below may be 0.
bool IsMatchDuration(int seconds) { return seconds > 0 && seconds <= RemoteConfigs::MaxTimedModeSeconds; }
bool IsExtraTime(int seconds) { return seconds >= 0 && seconds <= RemoteConfigs::MaxTimedModeSeconds; }

// A mode's computer snakes cost more than their parts: in the one arena, more and longer snakes also meet
// each other more often. So their count and their start lengths are bounded together. Each value is
// checked against the others as they stand, so the three never add up past the bound, in whatever order
// they arrive.
bool IsEnemyField(int count, int minLength, int maxLength) {
  // Takes the larger of the two, because nothing here requires the minimum to lie below the
  // maximum.
  const int64_t longest = std::max(minLength, maxLength);
  return count >= 0 && count <= RemoteConfigs::MaxEnemyCount && IsStartLength(minLength) &&
         IsStartLength(maxLength) && count * longest <= RemoteConfigs::MaxEnemyStartLengthTotal;
}

// Refers to the three fields of one mode instead of holding their values. Each check puts the
// incoming value in the place of its own field and reads the other two at the moment it is called.
struct EnemyField {
  int& count;
  int& minLength;
  int& maxLength;

  auto CountCheck() const {
    // Copying the struct copies its references, so the check still sees later changes to the
    // fields and does not depend on this object.
    return [*this](int value) { return IsEnemyField(value, minLength, maxLength); };
  }
  auto MinLengthCheck() const {
    return [*this](int value) { return IsEnemyField(count, value, maxLength); };
  }
  auto MaxLengthCheck() const {
    return [*this](int value) { return IsEnemyField(count, minLength, value); };
  }
};

// The order of arrival can decide what is accepted: from the defaults, a maximum length of 2,500
// is refused with 20 snakes (50,000), but passes once the count has been lowered to 6 (15,000).
const EnemyField StandardEnemies{RemoteConfigs::StandardModeEnemyCount,
                                 RemoteConfigs::StandardModeEnemyStartLengthScore,
                                 RemoteConfigs::StandardModeEnemyStartLengthScoreMax};
const EnemyField TimedEnemies{RemoteConfigs::TimedModeEnemyCount,
                              RemoteConfigs::TimedModeEnemyStartLengthScore,
                              RemoteConfigs::TimedModeEnemyStartLengthScoreMax};

// A key whose turned-away values are logged. The field then keeps what it holds, which at loading time is
// the default.
template <class T, class Check>
sdk::RemoteKey Checked(std::string name, T& field, Check isValid) {
  // The name is captured by copy because the original is moved into the key below. The field is
  // captured by reference, so the log shows what it holds when a value is refused; it must
  // therefore outlive the key, as the static members do.
  auto check = [name, &field, isValid](const T& value) {
    if (isValid(value)) return true;
    engine::Log::Error("RemoteConfigs, {} cannot be {}; it stays {}.", name, value, field);
    return false;
  };
  return {std::move(name), field, std::move(check)};
}

}  // namespace

// Entries without Checked have no test of their own here. Their readers have to cope with any
// value: a negative DefaultStandardSkinPrice, for example, makes SkinManager offer the skin for an
// ad, and 0 makes it free.
const sdk::RemoteConfigClass RemoteConfigs::Keys{
    {"TargetFrameRate", TargetFrameRate},
    {"DefaultStandardSkinPrice", DefaultStandardSkinPrice},
    Checked("StandardSkinPriceList", StandardSkinPriceList, IsSkinPriceList),
    Checked("VeteranSkinUnlockPerLevel", VeteranSkinUnlockPerLevel, IsLevelsPerSkin),
    {"ActiveGameModeIndex", ActiveGameModeIndex},
    Checked("StandardModeEnemyCount", StandardModeEnemyCount, StandardEnemies.CountCheck()),
    Checked("StandardModeMainPlayerStartLengthScore", StandardModeMainPlayerStartLengthScore,
            IsMainPlayerStartLength),
    Checked("StandardModeEnemyStartLengthScore", StandardModeEnemyStartLengthScore,
            StandardEnemies.MinLengthCheck()),
    Checked("StandardModeEnemyStartLengthScoreMax", StandardModeEnemyStartLengthScoreMax,
            StandardEnemies.MaxLengthCheck()),
    {"StandardModeContinuousInterstitialCooldown", StandardModeContinuousInterstitialCooldown},
    Checked("TimedModeGameDuration", TimedModeGameDuration, IsMatchDuration),
    {"TimedModeHalfTimeOn", TimedModeHalfTimeOn},
    Checked("TimedModeEnemyCount", TimedModeEnemyCount, TimedEnemies.CountCheck()),
    Checked("TimedModeMainPlayerStartLengthScore", TimedModeMainPlayerStartLengthScore,
            IsMainPlayerStartLength),
    Checked("TimedModeEnemyStartLengthScore", TimedModeEnemyStartLengthScore, TimedEnemies.MinLengthCheck()),
    Checked("TimedModeEnemyStartLengthScoreMax", TimedModeEnemyStartLengthScoreMax,
            TimedEnemies.MaxLengthCheck()),
    Checked("TimedModeExtraTimeOfferAmount", TimedModeExtraTimeOfferAmount, IsExtraTime),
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
