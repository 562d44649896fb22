// One cell of the skin store: the skin, and the one thing that can be done with it. Main thread only.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/progress/player_snake_skin.h"
#include "game/ui/widgets/snake_thumbnail_widget.h"

namespace voravelle {

class SkinStoreItem final : public engine::UiComponent {
 public:
  engine::Button* rewardedButton = nullptr;
  engine::Button* buyButton = nullptr;
  engine::Button* useButton = nullptr;
  engine::SceneObject* lockedInfo = nullptr;
  engine::SceneObject* selectedInfo = nullptr;
  engine::Text* coinPriceText = nullptr;
  engine::Text* levelProgressPriceText = nullptr;
  SnakeThumbnailWidget* snakeThumbnailWidget = nullptr;

  engine::Event<> OnRewardedButtonClicked;
  engine::Event<> OnBuyButtonClicked;
  engine::Event<> OnUseButtonClicked;

  const SkinSet& GetSkinSet() const { return _skinSet; }
  // Also puts the skin's id into its objects' names: "SkinStoreItem[4]/buyButton".
  void SetSkinSet(const SkinSet& skinSet);
  void SetAsUnlocked(bool isSelected);
  // For LevelProgress, the price is the level.
  void SetAsLocked(UnlockType unlockMethod, int price);
  void ChangeSelection(bool selected);

 private:
  void Awake() override;

  void ShowOffer(UnlockType unlockMethod);

  SkinSet _skinSet;
};

}  // namespace voravelle
