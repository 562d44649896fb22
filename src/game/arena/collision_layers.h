// The arena's collision layers. What shares a layer never touches, so a snake does not bite itself.
#pragma once

namespace voravelle {

// Eggs and loose body parts.
inline constexpr int EggCollisionLayer = 1;

// The head and the attached parts of one snake.
constexpr int SnakeCollisionLayer(int snakeIndex) { return 100 + snakeIndex; }

}  // namespace voravelle
