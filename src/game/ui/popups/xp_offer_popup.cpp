/*
 * Shows the experience of the last match plain and doubled, then passes the player's answer to the
 * gameplay controller. For 40 earned, the texts read "+40 XP", "+80" and "+40".
 */
#include "game/ui/popups/xp_offer_popup.h"

#include <fmt/core.h>

#include "game/match/gameplay_controller.h"

namespace voravelle {

void XpOfferPopup::Awake() {
  doubleRewardedButton->OnClick.Add(this, [this] { Answer(true); });
  noThanksButton->OnClick.Add(this, [this] { Answer(false); });
}

void XpOfferPopup::OnShowPanel() {
  UIPanel::OnShowPanel();
  const int earned = EarnedXp();
  infoEarnedXpText->SetText(fmt::format("+{0} XP", earned));
  doubleXpText->SetText(fmt::format("+{0}", 2 * earned));
  earnedXptext->SetText(fmt::format("+{0}", earned));
}

int XpOfferPopup::EarnedXp() const {
  // Read afresh on each call, so nothing lingers from an earlier match.
  return GetGameplayController().LatestGameplayData()->MainPlayerScoreStats.EarnedXp;
}

void XpOfferPopup::Answer(bool isDouble) {
  HidePanel();
  GetGameplayController().ProcessXpEarn(isDouble);
}

}  // namespace voravelle
