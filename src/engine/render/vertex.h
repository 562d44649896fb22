#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace vantorel::engine {

class Sprite;

// A corner of a triangle of a mesh.
struct Vertex {
  Vector2 position{};
  // Over the sprite, from (0, 0) at its lower-left corner to (1, 1).
  Vector2 uv{};
  Color color;
  // For a mesh of many pictures, such as a text's glyphs; a triangle shows that of its first vertex. Null
  // stands for the sprite that the whole mesh is drawn with.
  const Sprite* sprite = nullptr;
};

}  // namespace vantorel::engine
