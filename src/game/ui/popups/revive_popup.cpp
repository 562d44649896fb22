/*
 * Routes the refusal and each offer's button to one Close, which hides the popup first and then
 * reports the choice.
 */
#include "game/ui/popups/revive_popup.h"

namespace voravelle {

void RevivePopup::Awake() {
  SizeOfferPopup::Awake();
  noThanksButton->OnClick.Add(this, [this] { Close(Declined); });
  for (int i = 0; i < std::ssize(offerItems); ++i) {
    dynamic_cast<engine::Button&>(*offerItems[i].control).OnClick.Add(this, [this, i] { Close(i); });
  }
}

void RevivePopup::Close(int offerIndex) {
  HidePanel();
  OnPanelClosed.Raise(offerIndex);
}

}  // namespace voravelle
