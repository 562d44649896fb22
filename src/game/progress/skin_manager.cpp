/*
 * Builds the skin catalogue from the settings, the configured prices and the saved ids, then
 * carries out unlocking and selection on it. Unlocks paid with coins, earned by an ad or given for
 * a level all end in CompleteSkinUnlock, which saves, charges, notifies and selects in that order.
 * Initialize has to run first, because selecting a skin dereferences the previous selection.
 */
#include "game/progress/skin_manager.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "game/progress/analytics_helper.h"
#include "game/progress/player_data.h"
#include "game/progress/price_lists.h"
#include "game/progress/remote_configs.h"
#include "sdk/core/ads/ad_manager.h"
#include "sdk/core/zividiruv_ave.h"

namespace voravelle {

using namespace engine;

SkinManager::SkinManager(SkinSettings skinSettings, SpendCoins spendCoins)
    : _skinSettings(std::move(skinSettings)), _spendCoins(std::move(spendCoins)) {}

void SkinManager::Initialize() {
  // The stored list may have been edited or damaged into a long one with repeats: the set keeps the reading
  // in proportion to its length.
  std::unordered_set<int> saved;
  for (const std::string& piece : Split(PlayerData::UnlockedSkinIDs(), '_')) {
    const auto id = ParseInt(piece);
    // The set only detects repeats; the vector keeps the saved order, which AddUnlockedSkinID
    // writes back.
    if (id && saved.insert(*id).second) _unlockedSkinIDs.push_back(*id);
  }

  // Throws if the list is malformed. The check in RemoteConfigs::Keys keeps such a text out of the
  // field.
  const auto prices = ParseSkinPriceList(RemoteConfigs::StandardSkinPriceList).value();
  for (const SkinSet& skinSet : _skinSettings.standardSkins) {
    const auto listed = prices.find(skinSet.id);
    const int price = listed != prices.end() ? listed->second : RemoteConfigs::DefaultStandardSkinPrice;
    // A skin with an id of 0 or less is free, whatever price is configured.
    if (skinSet.id <= 0 || price == 0) {
      AddSkin(_standardSnakeSkins, skinSet, UnlockType::None, 0);
    } else {
      // The sign chooses the method: "4.100" sells skin 4 for 100 coins, and "1.-1" offers skin 1
      // for an ad.
      AddSkin(_standardSnakeSkins, skinSet, price < 0 ? UnlockType::Rewarded : UnlockType::Coin, price);
    }
  }
  // The position in the settings decides the level: with a step of 5, the first skin needs level 5
  // and the second level 10.
  for (int index = 0; const SkinSet& skinSet : _skinSettings.veteranSkins) {
    AddSkin(_veteranSnakeSkins, skinSet, UnlockType::LevelProgress, GetVeteranSkinUnlockLevel(index++));
  }

  // Still null when no entry had the saved id, for instance because that skin has left the
  // settings.
  if (!_selectedSnakeSkin) {
    Log::Error("No skin found with ID : {0}! Selected skin will be set to default one.",
               PlayerData::SelectedSkinID());
    _selectedSnakeSkin = &_standardSnakeSkins.at(0);
    _selectedSnakeSkin->SetSelected(true);
    PlayerData::SetSelectedSkinID(0);
  }
  // Unlock methods are not saved, so the offers for levels already reached are made again at each
  // start.
  if (RemoteConfigs::VeteranRewardedOn) SetVeteranSkinRewardedForUnlockLevel(PlayerData::PlayerLevel());
}

void SkinManager::AddSkin(Skins& skins, const SkinSet& skinSet, UnlockType method, int priceOrRequiredLevel) {
  const bool isSelected = skinSet.id == PlayerData::SelectedSkinID();
  skins.emplace_back(skinSet, method, priceOrRequiredLevel, IsSavedAsUnlocked(skinSet.id), isSelected);
  // The pointer stays good while more skins are appended, since a deque does not move its elements
  // when it grows at the end. A vector would break it.
  if (isSelected) _selectedSnakeSkin = &skins.back();
}

PlayerSnakeSkin* SkinManager::GetSkinFromID(int id) {
  for (Skins* skins : {&_standardSnakeSkins, &_veteranSnakeSkins}) {
    for (PlayerSnakeSkin& skin : *skins) {
      if (skin.GetSkinSet().id == id) return &skin;
    }
  }
  return nullptr;
}

PlayerSnakeSkin* SkinManager::GetVeteranSkinFromUnlockLevel(int level) {
  // Looks for the exact level: with a step of 5, level 10 finds the second skin and level 7 finds
  // none.
  const auto found = std::ranges::find(_veteranSnakeSkins, level, &PlayerSnakeSkin::PriceOrRequiredLevel);
  return found != _veteranSnakeSkins.end() ? &*found : nullptr;
}

PlayerSnakeSkin* SkinManager::GetNextVeteranSkinFromLevel(int level) {
  // With a step of 5, levels 5 to 9 all give index 1, the skin for level 10. The configured step
  // is at least 1, so the division is defined.
  return VeteranSkinAt(level / RemoteConfigs::VeteranSkinUnlockPerLevel);
}

int SkinManager::GetVeteranSkinUnlockLevel(int index) {
  return (index + 1) * RemoteConfigs::VeteranSkinUnlockPerLevel;
}

PlayerSnakeSkin* SkinManager::VeteranSkinAt(int index) {
  return index >= 0 && index < std::ssize(_veteranSnakeSkins) ? &_veteranSnakeSkins[index] : nullptr;
}

const SkinSet& SkinManager::GetRandomSnakeSkinSet() const {
  // The upper end is exclusive, so this draws 0 or 1. Without veteran skins the choice falls back
  // to the standard ones.
  const bool veteran = Random::Range(0, 2) == 1 && !_skinSettings.veteranSkins.empty();
  const auto& skinSets = veteran ? _skinSettings.veteranSkins : _skinSettings.standardSkins;
  return skinSets.at(Random::Range(0, static_cast<int>(skinSets.size())));
}

void SkinManager::SetVeteranSkinRewardedForUnlockLevel(int level) {
  // The index of the last skin whose level is reached: with a step of 5, level 12 gives 1, and
  // level 4 gives -1, for which the lookup below returns null.
  const int last = std::max(level, 0) / RemoteConfigs::VeteranSkinUnlockPerLevel - 1;
  if (!VeteranSkinAt(last)) return;
  for (int index = 0; index <= last; ++index) {
    if (!_veteranSnakeSkins[index].IsUnlocked())
      _veteranSnakeSkins[index].SetUnlockMethod(UnlockType::Rewarded);
  }
}

void SkinManager::UnlockVeteranSkinForUnlockLevel(int level) {
  // Expects a level that is a multiple of the step: with 5, level 10 gives 9 / 5 = 1, the second
  // skin.
  const int last = (level - 1) / RemoteConfigs::VeteranSkinUnlockPerLevel;
  if (!VeteranSkinAt(last)) return;
  for (int index = 0; index <= last; ++index) {
    // Each unlock also selects its skin, so the last one unlocked here ends up being worn.
    if (!_veteranSnakeSkins[index].IsUnlocked()) CompleteSkinUnlock(_veteranSnakeSkins[index]);
  }
}

void SkinManager::UnlockSkinForMainPlayer(PlayerSnakeSkin& skin) {
  if (skin.UnlockMethod() == UnlockType::Rewarded) {
    // Only starts the ad; the unlock follows from its closing callback.
    UnlockWithRewardedAd(skin);
  } else if (skin.UnlockMethod() == UnlockType::Coin && !skin.IsUnlocked() &&
             PlayerData::OwnedCoin() >= skin.PriceOrRequiredLevel()) {
    CompleteSkinUnlock(skin);
  }
}

void SkinManager::UnlockWithRewardedAd(PlayerSnakeSkin& skin) {
  auto* ads = sdk::ZividiruvAVE::Ads();
  if (!ads) return;
  // The ad may outlast the catalogue, and `skin` with it.
  const auto onClosed = [self = Handle(this), &skin](bool earned) {
    // The handle is tested before `skin` is touched, as the reference is good only while the
    // manager lives.
    if (earned && self) self->CompleteSkinUnlock(skin);
  };
  ads->ShowRewarded(onClosed, fmt::format("unlock_skin_{0}", skin.GetSkinSet().id), "skin_manager");
}

void SkinManager::CompleteSkinUnlock(PlayerSnakeSkin& skin) {
  const int id = skin.GetSkinSet().id;
  skin.SetUnlocked(true);
  AddUnlockedSkinID(id);
  // Only for a coin skin is this number an amount to take; for the others it is a level, 0 or the
  // negative mark of an ad.
  if (skin.UnlockMethod() == UnlockType::Coin) _spendCoins(skin.PriceOrRequiredLevel());
  // Listeners run after the payment but before the selection, so they still see the previous skin
  // as selected.
  OnSkinUnlocked.Raise(skin);
  AnalyticsHelper::LogGenericEventWithParams("UnlockedSkinID", "skinID", id, "unlockType",
                                             std::string(ToString(skin.UnlockMethod())));
  // Has to follow SetUnlocked, because a locked skin is refused.
  SelectSkinForMainPlayer(skin);
}

void SkinManager::SelectSkinForMainPlayer(PlayerSnakeSkin& skin) {
  if (!skin.IsUnlocked()) return;
  PlayerSnakeSkin& previous = *std::exchange(_selectedSnakeSkin, &skin);
  // Cleared before the new one is set, so that selecting the worn skin again leaves it selected.
  previous.SetSelected(false);
  skin.SetSelected(true);
  PlayerData::SetSelectedSkinID(skin.GetSkinSet().id);
  OnSkinSelectionChanged.Raise(previous, skin);
}

bool SkinManager::IsSavedAsUnlocked(int skinID) const {
  return std::ranges::find(_unlockedSkinIDs, skinID) != _unlockedSkinIDs.end();
}

// Writes the whole list each time, including saved ids that the catalogue does not have.
void SkinManager::AddUnlockedSkinID(int skinID) {
  if (!IsSavedAsUnlocked(skinID)) _unlockedSkinIDs.push_back(skinID);
  std::vector<std::string> pieces;
  for (const int id : _unlockedSkinIDs) pieces.push_back(std::to_string(id));
  PlayerData::SetUnlockedSkinIDs(Join(pieces, "_"));
}

}  // namespace voravelle
