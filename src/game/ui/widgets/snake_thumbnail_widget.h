// A skin, shown as a small snake. Main thread only.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/settings/skin_settings.h"

namespace voravelle {

class SnakeThumbnailWidget final : public engine::UiComponent {
 public:
  engine::Image* headImage = nullptr;
  std::vector<engine::Image*> clawImages;
  // From the head back.
  std::vector<engine::Image*> bodyImages;
  engine::Image* tailImage = nullptr;

  void SetSkinSet(const SkinSet& skinSet) {
    headImage->SetSprite(skinSet.headSprite);
    for (engine::Image* claw : clawImages) claw->SetSprite(skinSet.clawSprite);
    int index = 0;
    for (engine::Image* body : bodyImages) body->SetSprite(skinSet.GetBodySpriteByIndex(index++));
    tailImage->SetSprite(skinSet.tailSprite);
  }
};

}  // namespace voravelle
