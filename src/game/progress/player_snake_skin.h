// One entry of the player's skin catalogue. Main thread only.
#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "game/settings/skin_settings.h"

namespace voravelle {

enum class UnlockType { None, Coin, Rewarded, LevelProgress };

// The member's name, as analytics receives it.
std::string_view ToString(UnlockType type);

class PlayerSnakeSkin {
 public:
  using UnlockType = voravelle::UnlockType;

  // A skin with no unlock method is unlocked, whatever `isUnlocked` says.
  PlayerSnakeSkin(const SkinSet& skinSet, UnlockType unlockMethod, int priceOrRequiredLevel, bool isUnlocked,
                  bool isSelected);

  const SkinSet& GetSkinSet() const { return _skinSet; }
  UnlockType UnlockMethod() const { return _unlockMethod; }
  // A veteran skin's level, also once it is offered for an ad; a standard skin's list price, or 0 if free.
  int PriceOrRequiredLevel() const { return _priceOrRequiredLevel; }
  bool IsUnlocked() const { return _isUnlocked; }
  bool IsSelected() const { return _isSelected; }

  void SetUnlocked(bool unlocked) { _isUnlocked = unlocked; }
  void SetSelected(bool selected) { _isSelected = selected; }
  void SetUnlockMethod(UnlockType method);

  engine::Event<> OnUnlockMethodChanged;

 private:
  SkinSet _skinSet;
  UnlockType _unlockMethod;
  int _priceOrRequiredLevel;
  bool _isUnlocked;
  bool _isSelected;
};

}  // namespace voravelle
