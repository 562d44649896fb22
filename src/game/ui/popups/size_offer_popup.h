// What the revive popup and the lobby have in common: a row of offers, each a size multiplier for coins.
// Whenever the popup is shown, those that the player cannot pay for are locked. Main thread only.
#pragma once

#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progress/price_lists.h"
#include "game/ui/base/ui_panel.h"

namespace voravelle {

class SizeOfferPopup : public UIPanel {
 public:
  class OfferItem {
   public:
    // The revive popup's button, or the lobby's toggle.
    engine::Control* control = nullptr;
    engine::Text* offerAmountText = nullptr;
    engine::Image* coinImage = nullptr;
    engine::Image* coingImageDisabled = nullptr;
    engine::Text* offerPriceText = nullptr;

    void Initialize();
    void SetBonusAndPrice(int bonusAmount, int price);
    void SetInteractable(bool interactable);

    int Price() const { return _price; }
    int BonusAmount() const { return _bonusAmount; }

   private:
    int _price = 0;
    int _bonusAmount = 0;
    engine::Color _offerPriceOrigColor;
    engine::Color _offerPriceDisabledColor;
  };

  std::vector<OfferItem> offerItems;

  // The next two, for a whole list. Offers for which there is no item are logged and dropped.
  void SetOffers(const std::vector<SizeOffer>& offers);
  // Hides the items from `count` on, for good.
  void SetOfferItemCount(int count);
  void PrepareOfferData(int offerIndex, int bonusAmount, int price);

 protected:
  // Overrides call these.
  void Awake() override;
  void OnShowPanel() override;
};

}  // namespace voravelle
