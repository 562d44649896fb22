// The booster shop. A buy button is there while the player has room for one more; without the coins it does
// nothing. Main thread only.
#pragma once

#include "game/ui/base/ui_panel.h"
#include "game/ui/widgets/booster_button_widget.h"

namespace voravelle {

class BoostersPopup final : public UIPanel {
 public:
  engine::Button* closeButton = nullptr;
  BoosterButtonWidget* ghostButtonWidget = nullptr;
  BoosterButtonWidget* doubleGrowButtonWidget = nullptr;
  engine::Button* buyGhostBoosterButton = nullptr;
  engine::Text* buyGhostPriceText = nullptr;
  engine::Button* buyDoubleGrowBoosterButton = nullptr;
  engine::Text* buyDoubleGrowPriceText = nullptr;

  // Also when nothing was bought.
  engine::Event<> OnGhostBoosterBuyClicked;
  engine::Event<> OnDoubleGrowBoosterBuyClicked;

 private:
  void Awake() override;
  void OnShowPanel() override;

  void ShowStock();
};

}  // namespace voravelle
