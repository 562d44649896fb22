/*
 * Keeps the player's progress in the local preferences, one key for each value. Level, experience,
 * coins and boosters pass through a range check on both reading and writing, and a correction is
 * logged. Coins and unlocked skins are also handed to the cloud mirror after the local write, and
 * a saved level is reported to analytics.
 */
#include "game/progress/player_data.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/preferences.h"
#include "game/progress/analytics_helper.h"
#include "game/progress/cloud_save_controller.h"
#include "game/progress/remote_configs.h"

namespace voravelle {

using namespace engine;

namespace {

// These strings are the names in players' existing saves. Changing one makes the saved value
// unreachable, and the getter then returns its default.
constexpr std::string_view IsFirstLaunchKey = "IsFirstLaunch";
constexpr std::string_view PlayerLevelKey = "PlayerLevel";
constexpr std::string_view PlayerCurrentXpKey = "PlayerCurrentXp";
constexpr std::string_view BestScoreKey = "PlayerBestScore";
constexpr std::string_view NicknameKey = "PlayerNickname";
constexpr std::string_view OwnedCoinKey = "OwnedCoin";
constexpr std::string_view OwnedGhostBoosterCountKey = "OwnedGhostBoosterCount";
constexpr std::string_view OwnedDoubleGrowBoosterCountKey = "OwnedDoubleGrowBoosterCount";
constexpr std::string_view RateUsPanelShownKey = "RateUsPanelShown";
constexpr std::string_view SelectedSkinIDKey = "SelectedSkinID";
constexpr std::string_view UnlockedSkinIDsKey = "UnlockedSkinIDs";
constexpr std::string_view RemasteredDataConversionCheckedKey = "RemasteredDataConversionChecked";

// Flags are stored as integers. Any positive number reads as true, zero and negatives as false,
// and a missing key gives the fallback.
bool GetFlag(std::string_view key, bool fallback) { return Preferences::GetInt(key, fallback ? 1 : 0) > 0; }

// What the game can hold of a saved number. The store may have been damaged or edited, and the older
// release's keys hold whatever that release wrote, so each number is checked where it is read or written.
struct Range {
  // Both ends are included, and lowest must not exceed highest, as std::clamp requires.
  int lowest;
  int highest;
};

constexpr int IntMax = std::numeric_limits<int>::max();
// Levels start at 1, which is also the fallback that PlayerLevel uses when nothing is saved.
constexpr Range LevelRange{1, PlayerData::MaxPlayerLevel};
constexpr Range XpRange{0, IntMax};
constexpr Range CoinRange{0, IntMax};
constexpr Range BoosterRange{0, PlayerData::MaxBoosterCount};

// Returns the nearest number within the range and logs when that differs from the input. For
// coins, -5 gives 0 with an error, while 5 passes silently.
int Held(std::string_view key, int value, Range range) {
  const int held = std::clamp(value, range.lowest, range.highest);
  if (held != value)
    Log::Error("PlayerData: {} of {} is beyond what the game holds; {} is used", key, value, held);
  return held;
}

// A stored number out of its range is saved as brought in, so that it is reported once.
int GetHeldInt(std::string_view key, int fallback, Range range) {
  // The fallback is checked like a stored number, since several fallbacks come from remote
  // configuration.
  const int stored = Preferences::GetInt(key, fallback);
  const int held = Held(key, stored, range);
  // A corrected fallback is not written. Saving it would fix the value for good, while a missing
  // key goes on following the remote default.
  if (held != stored && Preferences::HasKey(key)) Preferences::SetInt(key, held);
  return held;
}

// Returns the number really stored, so that callers can pass the same one on to analytics or the
// mirror.
int SetHeldInt(std::string_view key, int value, Range range) {
  const int held = Held(key, value, range);
  Preferences::SetInt(key, held);
  return held;
}

}  // namespace

// True until a false is saved, so a fresh installation counts as a first launch.
bool PlayerData::IsFirstLaunch() { return GetFlag(IsFirstLaunchKey, true); }
void PlayerData::SetIsFirstLaunch(bool value) { Preferences::SetInt(IsFirstLaunchKey, value ? 1 : 0); }

int PlayerData::PlayerLevel() { return GetHeldInt(PlayerLevelKey, 1, LevelRange); }
void PlayerData::SetPlayerLevel(int value) {
  AnalyticsHelper::UpdateLevel(SetHeldInt(PlayerLevelKey, value, LevelRange));
}

int PlayerData::PlayerCurrentXp() { return GetHeldInt(PlayerCurrentXpKey, 0, XpRange); }
void PlayerData::SetPlayerCurrentXp(int value) { SetHeldInt(PlayerCurrentXpKey, value, XpRange); }

int PlayerData::BestScore() { return Preferences::GetInt(BestScoreKey, 0); }
void PlayerData::SetBestScore(int value) { Preferences::SetInt(BestScoreKey, value); }

std::string PlayerData::Nickname() { return Preferences::GetString(NicknameKey, "voravelle"); }
void PlayerData::SetNickname(std::string_view value) {
  // An empty name is ignored and the previous one stays.
  if (!value.empty()) Preferences::SetString(NicknameKey, TrimSpace(value));
}
// Tells a saved name from the default, which Nickname returns without saving it.
bool PlayerData::NicknameExists() { return Preferences::HasKey(NicknameKey); }

// Until the first save, the balance is whatever StartingGoldAmount currently says. The first gain
// or purchase turns it into a stored number that later changes to that setting do not affect.
int PlayerData::OwnedCoin() { return GetHeldInt(OwnedCoinKey, RemoteConfigs::StartingGoldAmount, CoinRange); }
void PlayerData::SetOwnedCoin(int value) {
  // The local write happens first, as the inner call, and the mirror receives the clamped result.
  CloudSaveController::SetOwnedCoin(SetHeldInt(OwnedCoinKey, value, CoinRange));
}

int PlayerData::OwnedGhostBoosterCount() {
  // The remote default counts as owned boosters until a count is saved. With a default of 2, the
  // first purchase stores 3.
  return GetHeldInt(OwnedGhostBoosterCountKey, RemoteConfigs::GhostDefaultValue, BoosterRange);
}
void PlayerData::SetOwnedGhostBoosterCount(int value) {
  SetHeldInt(OwnedGhostBoosterCountKey, value, BoosterRange);
}

int PlayerData::OwnedDoubleGrowBoosterCount() {
  return GetHeldInt(OwnedDoubleGrowBoosterCountKey, RemoteConfigs::DoubleGrowDefaultValue, BoosterRange);
}
void PlayerData::SetOwnedDoubleGrowBoosterCount(int value) {
  SetHeldInt(OwnedDoubleGrowBoosterCountKey, value, BoosterRange);
}

bool PlayerData::RateUsPanelShown() { return GetFlag(RateUsPanelShownKey, false); }
void PlayerData::SetRateUsPanelShown(bool value) { Preferences::SetInt(RateUsPanelShownKey, value ? 1 : 0); }

int PlayerData::SelectedSkinID() { return Preferences::GetInt(SelectedSkinIDKey, 0); }
void PlayerData::SetSelectedSkinID(int value) { Preferences::SetInt(SelectedSkinIDKey, value); }

std::string PlayerData::UnlockedSkinIDs() { return Preferences::GetString(UnlockedSkinIDsKey); }
// The text is stored as given, without a check of the IDs in it, and the mirror gets the same
// text.
void PlayerData::SetUnlockedSkinIDs(std::string_view value) {
  Preferences::SetString(UnlockedSkinIDsKey, value);
  CloudSaveController::SetUnlockedSkinIDs(value);
}

// A missing key reads as false, so the conversion counts as unchecked until the setter stores
// true.
bool PlayerData::RemasteredDataConversionChecked() {
  return GetFlag(RemasteredDataConversionCheckedKey, false);
}
void PlayerData::SetRemasteredDataConversionChecked(bool value) {
  Preferences::SetInt(RemasteredDataConversionCheckedKey, value ? 1 : 0);
}

}  // namespace voravelle
