/*
 * Fills in an upgrade offer and swaps its icons between enabled and disabled, with one shared step
 * that records the enabled sprites on whichever call comes first.
 */
#include "widgets/buttons/upgrade_button.h"

#include <string>
#include <utility>

namespace vantorel::widgets {

using namespace engine;

void UpgradeButton::SetCurrency(int currencyAmount) { currencyText->SetText(std::to_string(currencyAmount)); }

void UpgradeButton::SetTitleText(std::string_view text) { titleText->SetText(text); }

void UpgradeButton::SetEnabled(bool enabled) {
  // Must come before the swaps below: once an icon holds its disabled sprite, that one would be
  // recorded as the original.
  KeepOriginalSprites();
  _isEnabled = enabled;
  button->SetInteractable(enabled);
  upgradeIconImage->SetSprite(enabled ? _upgradeIconOriginalSprite : upgradeIconDisabledSprite);
  currencyIconImage->SetSprite(enabled ? _currencyIconOriginalSprite : currencyIconDisabledSprite);
}

void UpgradeButton::Awake() { KeepOriginalSprites(); }

void UpgradeButton::KeepOriginalSprites() {
  if (std::exchange(_hasOriginalSprites, true)) return;
  _upgradeIconOriginalSprite = upgradeIconImage->GetSprite();
  _currencyIconOriginalSprite = currencyIconImage->GetSprite();
}

}  // namespace vantorel::widgets
