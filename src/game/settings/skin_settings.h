// The snakes' skins, as listed in assets/Game/Skins.json.
#pragma once

#include <vector>

#include "game/namespaces.h"

namespace vantorel::engine {
class Sprite;
}

namespace voravelle {

struct SkinSet {
  // The store and the saved data tell the two kinds of skin apart by this boundary.
  static constexpr int FirstVeteranId = 1000;

  // 0 or less marks a free skin.
  int id = 0;
  const engine::Sprite* headSprite = nullptr;
  const engine::Sprite* clawSprite = nullptr;
  const engine::Sprite* bodySprite = nullptr;
  // Optional: every other segment, starting with the first.
  const engine::Sprite* bodySpriteAlt = nullptr;
  const engine::Sprite* tailSprite = nullptr;

  const engine::Sprite* GetBodySpriteByIndex(int index) const {
    return bodySpriteAlt && index % 2 == 0 ? bodySpriteAlt : bodySprite;
  }
};

// One catalogue of skins.
struct SkinSettings {
  std::vector<SkinSet> standardSkins;
  // In the order in which they unlock.
  std::vector<SkinSet> veteranSkins;
};

}  // namespace voravelle
