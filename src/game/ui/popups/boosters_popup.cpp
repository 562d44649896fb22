/*
 * Sells the two boosters. A click goes to the controller, which does the buying; the popup then
 * rereads the stock and tells its listeners, so that the menu can update its own counts.
 */
#include "game/ui/popups/boosters_popup.h"

#include "game/match/gameplay_controller.h"
#include "game/progress/player_data.h"
#include "game/progress/remote_configs.h"

namespace voravelle {

void BoostersPopup::Awake() {
  closeButton->OnClick.Add(this, &BoostersPopup::HidePanel);
  buyGhostBoosterButton->OnClick.Add(this, [this] {
    GetGameplayController().BuyGhostBooster();
    // Reread and not counted up, because the purchase may have failed.
    ShowStock();
    OnGhostBoosterBuyClicked.Raise();
  });
  buyDoubleGrowBoosterButton->OnClick.Add(this, [this] {
    GetGameplayController().BuyDoubleGrowBooster();
    ShowStock();
    OnDoubleGrowBoosterBuyClicked.Raise();
  });
}

void BoostersPopup::OnShowPanel() {
  UIPanel::OnShowPanel();
  buyGhostPriceText->SetText(std::to_string(RemoteConfigs::GhostCoinPrice));
  buyDoubleGrowPriceText->SetText(std::to_string(RemoteConfigs::DoubleGrowCoinPrice));
  ShowStock();
}

void BoostersPopup::ShowStock() {
  const int ghosts = PlayerData::OwnedGhostBoosterCount();
  ghostButtonWidget->SetCount(ghosts);
  // With a limit of 3, the button is there at 2 and gone at 3, so a purchase can remove it while
  // the popup is open.
  buyGhostBoosterButton->Object().SetActive(ghosts < RemoteConfigs::GhostMaxLimit);
  const int doubleGrows = PlayerData::OwnedDoubleGrowBoosterCount();
  doubleGrowButtonWidget->SetCount(doubleGrows);
  buyDoubleGrowBoosterButton->Object().SetActive(doubleGrows < RemoteConfigs::DoubleGrowMaxLimit);
}

}  // namespace voravelle
