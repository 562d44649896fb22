// The part of PlayerData that knows the older release's keys.
#include <algorithm>
#include <limits>

#include "engine/core/strings.h"
#include "engine/io/preferences.h"
#include "game/progress/player_data.h"
#include "game/settings/skin_settings.h"

namespace voravelle {

using namespace engine;

namespace {

constexpr int LegacyVeteranType = 1;

// A key that is absent leaves the new value unwritten, so coins and boosters that the older
// release never saved still follow the remote configuration.
void MigrateInt(std::string_view key, void (*write)(int)) {
  if (Preferences::HasKey(key)) write(Preferences::GetInt(key));
}

// Each call reads the list as it stands and writes it back longer, so the veteran ids are added
// behind the standard ones.
void MigrateSkinList(std::string_view key, bool isVeteran) {
  if (!Preferences::HasKey(key)) return;
  std::string ids = PlayerData::UnlockedSkinIDs();
  PlayerData::ConvertToRemasteredAndAppendSkinData(Preferences::GetString(key), isVeteran, ids);
  PlayerData::SetUnlockedSkinIDs(ids);
}

}  // namespace

void PlayerData::Initialize() {
  if (RemasteredDataConversionChecked()) return;

  MigrateInt("bestScore", SetBestScore);
  SetNickname(Preferences::GetString("playerName"));
  MigrateInt("currentInterXp", SetPlayerCurrentXp);
  MigrateInt("currentXpLevel", SetPlayerLevel);
  MigrateInt("coinCountPlayerHas", SetOwnedCoin);
  MigrateInt("ghostBoosterYouHave", SetOwnedGhostBoosterCount);
  MigrateInt("doubleGrowBoosterYouHave", SetOwnedDoubleGrowBoosterCount);
  // The older release stored a number here; anything above 0 counts as shown.
  MigrateInt("rateusShown", [](int shown) { SetRateUsPanelShown(shown > 0); });
  MigrateInt("lastSelectedSkin", [](int skinID) {
    const bool isVeteran = Preferences::GetInt("lastSelectedSkinTypeIndex") == LegacyVeteranType;
    SetSelectedSkinID(ConverToRemasteredSkinID(skinID, isVeteran));
  });
  MigrateSkinList("unlockedPrimativeSkins", false);
  MigrateSkinList("unlockedExperienceSkins", true);

  // Written last, so a run that is cut short is repeated in full. The repeat can append the same
  // ids again, which SkinManager::Initialize filters out.
  SetRemasteredDataConversionChecked(true);
}

void PlayerData::ConvertToRemasteredAndAppendSkinData(std::string_view oldData, bool isVeteran,
                                                      std::string& remasteredData) {
  for (const std::string& piece : Split(oldData, '_')) {
    // Text that is no number becomes 0 and is dropped together with real zeros: standard "1_x_3"
    // added to "2" gives "2_1_3".
    const int skinID = ParseInt(piece).value_or(0);
    if (skinID <= 0) continue;
    if (!remasteredData.empty()) remasteredData += '_';
    remasteredData += std::to_string(ConverToRemasteredSkinID(skinID, isVeteran));
  }
}

int PlayerData::ConverToRemasteredSkinID(int skinID, bool isVeteran) {
  // Capping the id first keeps the addition below within an int.
  constexpr int Highest = std::numeric_limits<int>::max() - SkinSet::FirstVeteranId;
  return isVeteran ? std::min(skinID, Highest) + SkinSet::FirstVeteranId : std::max(skinID, 0);
}

}  // namespace voravelle
