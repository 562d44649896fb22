#pragma once

#include "game/arena/ai/ai_behaviour.h"

namespace voravelle {

// Wanders at random, and every second or two reacts to the nearest snake: it flees from a pursuer, dodges
// one that comes head-on, and cuts across one that crosses, each time with a dash.
class StandardAIBehaviour : public AIBehaviour {
 public:
  using AIBehaviour::AIBehaviour;

  // Seconds until the next decision of each kind.
  float timeLeftToMovement = 0;
  float timeLeftToDash = 0;

  void Update() override;

  // The nearest other snake, alive or dead, that is closer than that; else null.
  const Snake* GetClosestSnake(float maxDistance) const;

 private:
  void DashDecisionUpdate();
  void MovementDecisionUpdate();
  void DashTowards(engine::Vector2 heading);
};

}  // namespace voravelle
