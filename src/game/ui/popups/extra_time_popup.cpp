/*
 * Offers extra match time for a rewarded ad, and reports the outcome through OnPanelClosed.
 */
#include "game/ui/popups/extra_time_popup.h"

#include <fmt/core.h>

#include "game/match/match_ads.h"
#include "game/progress/remote_configs.h"

namespace voravelle {

void ExtraTimePopup::Awake() {
  extraTimeRewardedButton->OnClick.Add(this, &ExtraTimePopup::RequestExtraTime);
  noThanksButton->OnClick.Add(this, [this] { Close(false); });
}

void ExtraTimePopup::OnShowPanel() {
  UIPanel::OnShowPanel();
  infoExtraTimeText->SetText(fmt::format("+{0} sec", RemoteConfigs::TimedModeExtraTimeOfferAmount));
  descriptionText->SetText("Do you want to get extra time?");
}

void ExtraTimePopup::RequestExtraTime() {
  const auto onClosed = [this](bool earned) {
    // An ad that was not earned leaves the popup open, so the player can try again or decline.
    if (earned) Close(true);
  };
  MatchAds::ShowRewarded(*this, "extra_time", onClosed, "extra_time_popup");
}

void ExtraTimePopup::Close(bool earned) {
  // Hidden before the event, so listeners find the popup already closed.
  HidePanel();
  OnPanelClosed.Raise(earned);
}

}  // namespace voravelle
