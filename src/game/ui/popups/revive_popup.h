#pragma once

#include "engine/ui/button.h"
#include "game/ui/popups/size_offer_popup.h"

namespace voravelle {

// Asks how big the player wants to come back. The reviving and the paying are the listener's.
class RevivePopup final : public SizeOfferPopup {
 public:
  static constexpr int Declined = -1;

  engine::Button* noThanksButton = nullptr;

  // After it has hidden itself: the index of the chosen offer, or Declined.
  engine::Event<int> OnPanelClosed;

 private:
  void Awake() override;

  void Close(int offerIndex);
};

}  // namespace voravelle
