#include "game/progress/player_data.h"

#include "engine/core/strings.h"
#include "engine/io/preferences.h"
#include "game/progress/analytics_helper.h"
#include "game/progress/cloud_save_controller.h"
#include "game/progress/remote_configs.h"

namespace voravelle {

using namespace engine;

namespace {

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

bool GetFlag(std::string_view key, bool fallback) { return Preferences::GetInt(key, fallback ? 1 : 0) > 0; }

}  // namespace

bool PlayerData::IsFirstLaunch() { return GetFlag(IsFirstLaunchKey, true); }
void PlayerData::SetIsFirstLaunch(bool value) { Preferences::SetInt(IsFirstLaunchKey, value ? 1 : 0); }

int PlayerData::PlayerLevel() { return Preferences::GetInt(PlayerLevelKey, 1); }
void PlayerData::SetPlayerLevel(int value) {
  Preferences::SetInt(PlayerLevelKey, value);
  AnalyticsHelper::UpdateLevel(value);
}

int PlayerData::PlayerCurrentXp() { return Preferences::GetInt(PlayerCurrentXpKey, 0); }
void PlayerData::SetPlayerCurrentXp(int value) { Preferences::SetInt(PlayerCurrentXpKey, value); }

int PlayerData::BestScore() { return Preferences::GetInt(BestScoreKey, 0); }
void PlayerData::SetBestScore(int value) { Preferences::SetInt(BestScoreKey, value); }

std::string PlayerData::Nickname() { return Preferences::GetString(NicknameKey, "voravelle"); }
void PlayerData::SetNickname(std::string_view value) {
  if (!value.empty()) Preferences::SetString(NicknameKey, Trim(value));
}
bool PlayerData::NicknameExists() { return Preferences::HasKey(NicknameKey); }

int PlayerData::OwnedCoin() { return Preferences::GetInt(OwnedCoinKey, RemoteConfigs::StartingGoldAmount); }
void PlayerData::SetOwnedCoin(int value) {
  Preferences::SetInt(OwnedCoinKey, value);
  CloudSaveController::SetOwnedCoin(value);
}

int PlayerData::OwnedGhostBoosterCount() {
  return Preferences::GetInt(OwnedGhostBoosterCountKey, RemoteConfigs::GhostDefaultValue);
}
void PlayerData::SetOwnedGhostBoosterCount(int value) {
  Preferences::SetInt(OwnedGhostBoosterCountKey, value);
}

int PlayerData::OwnedDoubleGrowBoosterCount() {
  return Preferences::GetInt(OwnedDoubleGrowBoosterCountKey, RemoteConfigs::DoubleGrowDefaultValue);
}
void PlayerData::SetOwnedDoubleGrowBoosterCount(int value) {
  Preferences::SetInt(OwnedDoubleGrowBoosterCountKey, value);
}

bool PlayerData::RateUsPanelShown() { return GetFlag(RateUsPanelShownKey, false); }
void PlayerData::SetRateUsPanelShown(bool value) { Preferences::SetInt(RateUsPanelShownKey, value ? 1 : 0); }

int PlayerData::SelectedSkinID() { return Preferences::GetInt(SelectedSkinIDKey, 0); }
void PlayerData::SetSelectedSkinID(int value) { Preferences::SetInt(SelectedSkinIDKey, value); }

std::string PlayerData::UnlockedSkinIDs() { return Preferences::GetString(UnlockedSkinIDsKey); }
void PlayerData::SetUnlockedSkinIDs(std::string_view value) {
  Preferences::SetString(UnlockedSkinIDsKey, value);
  CloudSaveController::SetUnlockedSkinIDs(value);
}

bool PlayerData::RemasteredDataConversionChecked() {
  return GetFlag(RemasteredDataConversionCheckedKey, false);
}
void PlayerData::SetRemasteredDataConversionChecked(bool value) {
  Preferences::SetInt(RemasteredDataConversionCheckedKey, value ? 1 : 0);
}

}  // namespace voravelle
