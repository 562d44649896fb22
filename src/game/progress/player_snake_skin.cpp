/*
 * Holds one skin's unlock state and announces a change of its unlock method to listeners.
 */
#include "game/progress/player_snake_skin.h"

namespace voravelle {

std::string_view ToString(UnlockType type) {
  // Indexed by the enum's value, so the names must keep the order of the UnlockType members.
  constexpr std::string_view Names[] = {"None", "Coin", "Rewarded", "LevelProgress"};
  return Names[static_cast<int>(type)];
}

PlayerSnakeSkin::PlayerSnakeSkin(const SkinSet& skinSet, UnlockType unlockMethod, int priceOrRequiredLevel,
                                 bool isUnlocked, bool isSelected)
    : _skinSet(skinSet),
      _unlockMethod(unlockMethod),
      _priceOrRequiredLevel(priceOrRequiredLevel),
      _isUnlocked(isUnlocked || unlockMethod == UnlockType::None),
      _isSelected(isSelected) {}

void PlayerSnakeSkin::SetUnlockMethod(UnlockType method) {
  _unlockMethod = method;
  // Raised even when the method stays the same.
  OnUnlockMethodChanged.Raise();
}

}  // namespace voravelle
