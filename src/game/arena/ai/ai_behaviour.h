#pragma once

#include "game/arena/snake/snake.h"

namespace voravelle {

// What steers a computer snake.
class AIBehaviour {
 public:
  explicit AIBehaviour(Snake& snake) : _snake(snake) {}
  virtual ~AIBehaviour() = default;

  Snake& GetSnake() const { return _snake; }

  // Once a frame, whether the snake is alive or not.
  virtual void Update() = 0;

 private:
  Snake& _snake;
};

}  // namespace voravelle
