/*
 * Switches a store cell between its unlocked and locked looks and passes its button clicks on as
 * events. SetAsUnlocked and SetAsLocked both go through ShowOffer, which leaves at most one way to
 * unlock on view.
 */
#include "game/ui/widgets/skin_store_item.h"

#include <fmt/core.h>

namespace voravelle {

using namespace engine;

namespace {

// Swaps a leading owner name through the whole tree: "SkinStoreItem[4]/buyButton" becomes
// "SkinStoreItem[7]/buyButton". An object with another prefix keeps its name, but its children are
// still visited.
void ReplaceOwnerInNames(SceneObject& object, const std::string& from, const std::string& to) {
  if (object.Name().starts_with(from)) object.SetName(to + object.Name().substr(from.size()));
  for (SceneObject* child : object.Children()) ReplaceOwnerInNames(*child, from, to);
}

}  // namespace

void SkinStoreItem::Awake() {
  rewardedButton->OnClick.Add(this, [this] { OnRewardedButtonClicked.Raise(); });
  buyButton->OnClick.Add(this, [this] { OnBuyButtonClicked.Raise(); });
  useButton->OnClick.Add(this, [this] { OnUseButtonClicked.Raise(); });
}

void SkinStoreItem::SetSkinSet(const SkinSet& skinSet) {
  _skinSet = skinSet;
  snakeThumbnailWidget->SetSkinSet(skinSet);
  // A copy of the name, since the root is renamed first and the children are still compared with
  // the old one.
  const std::string oldName = Object().Name();
  ReplaceOwnerInNames(Object(), oldName, fmt::format("SkinStoreItem[{}]", skinSet.id));
}

void SkinStoreItem::SetAsUnlocked(bool isSelected) {
  ShowOffer(UnlockType::None);
  ChangeSelection(isSelected);
}

void SkinStoreItem::SetAsLocked(UnlockType unlockMethod, int price) {
  coinPriceText->SetText(std::to_string(price));
  levelProgressPriceText->SetText(fmt::format("Level {}", price));
  useButton->Object().SetActive(false);
  selectedInfo->SetActive(false);
  ShowOffer(unlockMethod);
}

// For an unlocked item: the offers are left as they are, so a locked one would show its offer
// beside the use button or the selected mark.
void SkinStoreItem::ChangeSelection(bool selected) {
  useButton->Object().SetActive(!selected);
  selectedInfo->SetActive(selected);
}

void SkinStoreItem::ShowOffer(UnlockType unlockMethod) {
  lockedInfo->SetActive(unlockMethod == UnlockType::LevelProgress);
  rewardedButton->Object().SetActive(unlockMethod == UnlockType::Rewarded);
  buyButton->Object().SetActive(unlockMethod == UnlockType::Coin);
}

}  // namespace voravelle
