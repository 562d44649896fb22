#pragma once

#include "engine/scene/scene_object.h"
#include "game/arena/snake/snake.h"

namespace voravelle {

// Marks the main player's snake, which the gameplay screen steers through it.
class PlayerController : public engine::Component {
 public:
  // The one on the same object.
  Snake& GetSnake() {
    if (!_snake) _snake = Object().GetComponent<Snake>();
    return *_snake;
  }

 private:
  Snake* _snake = nullptr;
};

}  // namespace voravelle
