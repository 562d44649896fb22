#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "game/arena/ai/standard_ai_behaviour.h"

namespace voravelle {

// Runs the behaviour of the computer snake on the same object.
class EnemyController : public engine::Component {
 public:
  std::unique_ptr<AIBehaviour> aiBehaviour;

  Snake& GetSnake() const { return aiBehaviour->GetSnake(); }

 private:
  void Awake() override {
    aiBehaviour = std::make_unique<StandardAIBehaviour>(*Object().GetComponent<Snake>());
  }
  void Update() override {
    if (GetSnake().IsInitialized()) aiBehaviour->Update();
  }
};

}  // namespace voravelle
