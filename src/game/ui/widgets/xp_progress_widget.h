// The player's level, and how far it is to the next. Main thread only.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/namespaces.h"

namespace voravelle {

class XpProgressWidget final : public engine::UiComponent {
 public:
  engine::Text* levelText = nullptr;
  engine::Text* currentXpText = nullptr;
  engine::Text* totalXpText = nullptr;
  engine::Image* fillImage = nullptr;

  void SetLevel(int level) { levelText->SetText(std::to_string(level)); }

  // The requirement is above 0.
  void SetXpValues(int currentXp, int requiredXp) {
    currentXpText->SetText(std::to_string(currentXp));
    totalXpText->SetText(std::to_string(requiredXp));
    fillImage->SetFillAmount(static_cast<float>(currentXp) / static_cast<float>(requiredXp));
  }
};

}  // namespace voravelle
