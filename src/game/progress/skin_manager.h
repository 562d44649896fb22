// The player's skin catalogue: how each skin is unlocked, which ones are, and which is worn. Every change is
// saved at once. The entries stay at their addresses for as long as the manager lives. Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "game/progress/player_snake_skin.h"

namespace voravelle {

class SkinManager : public engine::Tracked {
 public:
  using Skins = std::deque<PlayerSnakeSkin>;
  // Takes a skin's price from the player, and tells whoever shows the balance.
  using SpendCoins = std::function<void(int price)>;

  // The settings must hold at least one standard skin.
  SkinManager(SkinSettings skinSettings, SpendCoins spendCoins);

  // Builds the catalogue from the saved data and the remote configuration. Call it once, when loading ends.
  void Initialize();

  Skins& StandardSnakeSkins() { return _standardSnakeSkins; }
  Skins& VeteranSnakeSkins() { return _veteranSnakeSkins; }
  // Null only before Initialize.
  PlayerSnakeSkin* SelectedSnakeSkin() const { return _selectedSnakeSkin; }

  // The lookups give null when there is no such skin.
  PlayerSnakeSkin* GetSkinFromID(int id);
  PlayerSnakeSkin* GetVeteranSkinFromUnlockLevel(int level);
  // The first one that needs more than `level`.
  PlayerSnakeSkin* GetNextVeteranSkinFromLevel(int level);
  static int GetVeteranSkinUnlockLevel(int index);

  // For a computer snake: a standard or a veteran skin, with even chances.
  const SkinSet& GetRandomSnakeSkinSet() const;

  // For a level that carries a veteran skin: offers it for an ad, or gives it, together with the earlier ones
  // that are still locked. Both do nothing for a level beyond the list of skins.
  void SetVeteranSkinRewardedForUnlockLevel(int level);
  void UnlockVeteranSkinForUnlockLevel(int level);

  // Buys the skin, or shows the ad that pays for it. Too few coins, an ad that does not pay out, and any
  // other unlock method change nothing.
  void UnlockSkinForMainPlayer(PlayerSnakeSkin& skin);
  // Unlocks the skin, charges for it if it costs coins, and selects it.
  void CompleteSkinUnlock(PlayerSnakeSkin& skin);
  // Does nothing for a locked skin.
  void SelectSkinForMainPlayer(PlayerSnakeSkin& skin);

  engine::Event<PlayerSnakeSkin&> OnSkinUnlocked;
  // The previous skin and the selected one, which may be the same.
  engine::Event<PlayerSnakeSkin&, PlayerSnakeSkin&> OnSkinSelectionChanged;

 private:
  void AddSkin(Skins& skins, const SkinSet& skinSet, UnlockType method, int priceOrRequiredLevel);
  void UnlockWithRewardedAd(PlayerSnakeSkin& skin);
  bool IsSavedAsUnlocked(int skinID) const;
  void AddUnlockedSkinID(int skinID);
  PlayerSnakeSkin* VeteranSkinAt(int index);

  SkinSettings _skinSettings;
  SpendCoins _spendCoins;
  Skins _standardSnakeSkins;
  Skins _veteranSnakeSkins;
  PlayerSnakeSkin* _selectedSnakeSkin = nullptr;
  // Includes saved ids that this catalogue does not have, so that they are not lost.
  std::vector<int> _unlockedSkinIDs;
};

}  // namespace voravelle
