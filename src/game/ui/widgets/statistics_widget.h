// The player's figures from the last match. Main thread only.
#pragma once

#include "engine/ui/text.h"
#include "game/namespaces.h"

namespace voravelle {

class StatisticsWidget final : public engine::UiComponent {
 public:
  engine::Text* scoreText = nullptr;
  engine::Text* eatenMassText = nullptr;
  engine::Text* eatenEnemyText = nullptr;
  engine::Text* survivalTimeText = nullptr;

  // All four texts must be assigned before this call. The figures are not kept, so new ones need
  // another call.
  void SetStatTexts(int score, int eatenMass, int eatenEnemy, float survivalTime) {
    scoreText->SetText(std::to_string(score));
    eatenMassText->SetText(std::to_string(eatenMass));
    eatenEnemyText->SetText(std::to_string(eatenEnemy));
    // Rounded down to whole seconds, so 93.7 shows as "93 sec." and a second counts only when it
    // is complete.
    survivalTimeText->SetText(std::to_string(engine::FloorToInt(survivalTime)) + " sec.");
  }
};

}  // namespace voravelle
