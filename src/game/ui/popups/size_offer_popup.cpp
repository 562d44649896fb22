/*
 * Keeps a row of offers priced, and locked according to the player's coins. Awake records the
 * price colours, SetOffers fills as many items as there are offers and hides the rest, and
 * OnShowPanel compares prices with the coins owned. The comparison is made only there, so a price
 * set while the popup is open changes no lock until the next showing.
 */
#include "game/ui/popups/size_offer_popup.h"

#include "engine/core/log.h"
#include "game/progress/player_data.h"

namespace voravelle {

using namespace engine;

void SizeOfferPopup::OfferItem::Initialize() {
  const Color color = offerPriceText->GetColor();
  // The grey is the mean of the three channels and keeps the alpha: (0.9, 0.6, 0.3) becomes 0.6 in
  // all three.
  const float grey = (color.r + color.g + color.b) / 3;
  _offerPriceOrigColor = color;
  _offerPriceDisabledColor = {grey, grey, grey, color.a};
}

void SizeOfferPopup::OfferItem::SetBonusAndPrice(int bonusAmount, int price) {
  _bonusAmount = bonusAmount;
  _price = price;
  offerAmountText->SetText(fmt::format("x{0}", bonusAmount));
  offerPriceText->SetText(std::to_string(price));
}

void SizeOfferPopup::OfferItem::SetInteractable(bool interactable) {
  control->SetInteractable(interactable);
  coinImage->Object().SetActive(interactable);
  coingImageDisabled->Object().SetActive(!interactable);
  offerPriceText->SetColor(interactable ? _offerPriceOrigColor : _offerPriceDisabledColor);
}

void SizeOfferPopup::SetOffers(const std::vector<SizeOffer>& offers) {
  const auto count = static_cast<int>(offers.size());
  SetOfferItemCount(count);
  for (int i = 0; i < count; ++i) PrepareOfferData(i, offers[i].BonusSizeAmount, offers[i].Price);
}

void SizeOfferPopup::SetOfferItemCount(int count) {
  if (count > std::ssize(offerItems)) Log::Error("Offer count cant be bigger than {0}!", offerItems.size());
  for (int i = count; i < std::ssize(offerItems); ++i) offerItems[i].control->Object().SetActive(false);
}

void SizeOfferPopup::PrepareOfferData(int offerIndex, int bonusAmount, int price) {
  if (offerIndex < std::ssize(offerItems)) {
    offerItems[offerIndex].SetBonusAndPrice(bonusAmount, price);
  } else {
    Log::Error("Offer count cant be bigger than {0}! Discarding offer with index {1}.", offerItems.size(),
               offerIndex);
  }
}

void SizeOfferPopup::Awake() {
  for (OfferItem& item : offerItems) item.Initialize();
}

void SizeOfferPopup::OnShowPanel() {
  UIPanel::OnShowPanel();
  for (OfferItem& item : offerItems) {
    // Items without an offer stay hidden and are skipped. Owning exactly the price is enough.
    if (item.control->Object().IsActive()) item.SetInteractable(PlayerData::OwnedCoin() >= item.Price());
  }
}

}  // namespace voravelle
