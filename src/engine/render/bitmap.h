#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace vantorel::engine {

// Colour is premultiplied by alpha, so that filtering never mixes in the colour of what is transparent.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

// Pixels in memory, row by row from the top.
class Bitmap {
 public:
  Bitmap() = default;
  // All transparent.
  explicit Bitmap(Vector2Int size) : _size(size), _pixels(static_cast<size_t>(size.x) * size.y) {}

  Vector2Int Size() const { return _size; }
  bool IsEmpty() const { return _pixels.empty(); }

  Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
  const Pixel& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
  // Outside the bitmap, the pixel on its edge.
  const Pixel& Nearest(int x, int y) const { return At(Clamp(x, 0, _size.x - 1), Clamp(y, 0, _size.y - 1)); }

 private:
  Vector2Int _size{};
  std::vector<Pixel> _pixels;
};

}  // namespace vantorel::engine
