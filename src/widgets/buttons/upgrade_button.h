// A button that sells an upgrade: a title, a price, an upgrade icon and a currency icon, both icons with a
// disabled variant. Clicks arrive through the button's OnClick. The icons' sprites when it wakes, or at the
// first SetEnabled if that comes sooner, are the enabled ones: so it may be set up while its scene is still
// being assembled. Main thread only.
#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vantorel::widgets {

class UpgradeButton final : public engine::UiComponent {
 public:
  engine::Button* button = nullptr;
  engine::Text* titleText = nullptr;
  engine::Text* currencyText = nullptr;
  engine::Image* upgradeIconImage = nullptr;
  engine::Image* currencyIconImage = nullptr;
  const engine::Sprite* upgradeIconDisabledSprite = nullptr;
  const engine::Sprite* currencyIconDisabledSprite = nullptr;

  bool IsEnabled() const { return _isEnabled; }
  // The price, in plain decimal.
  void SetCurrency(int currencyAmount);
  void SetTitleText(std::string_view text);
  // Also the button's interactable flag, and which of its sprites each icon shows.
  void SetEnabled(bool enabled);

 private:
  void Awake() override;
  void KeepOriginalSprites();

  bool _isEnabled = true;
  bool _hasOriginalSprites = false;
  const engine::Sprite* _upgradeIconOriginalSprite = nullptr;
  const engine::Sprite* _currencyIconOriginalSprite = nullptr;
};

}  // namespace vantorel::widgets
