/*
 * Shows the amount of the free coins and passes a request for more to the controller.
 */
#include "game/ui/popups/free_coin_notification_popup.h"

#include <fmt/core.h>

#include "game/match/gameplay_controller.h"
#include "game/progress/remote_configs.h"

namespace voravelle {

void FreeCoinNotificationPopup::Awake() {
  doubleRewardedButton->OnClick.Add(this, [this] { GetGameplayController().RequestFreeCoin(true); });
  noThanksButton->OnClick.Add(this, &FreeCoinNotificationPopup::HidePanel);
}

void FreeCoinNotificationPopup::OnShowPanel() {
  UIPanel::OnShowPanel();
  // Both texts use the configured amount, not the one reported by the event, and are rewritten at
  // each showing.
  infoEarnedCoinText->SetText(fmt::format("+{0}", RemoteConfigs::FreeGoldCount));
  descriptionText->SetText(fmt::format("Do you want to earn +{0} more coins?", RemoteConfigs::FreeGoldCount));
}

}  // namespace voravelle
