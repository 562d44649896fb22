// One texture of the atlas, with its pictures packed on shelves. It belongs to one thread at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/bitmap.h"

namespace vantorel::engine {

class AtlasPage {
 public:
  // In pixels from the upper-left corner.
  struct Area {
    Vector2Int corner{};
    Vector2Int size{};
  };

  // A picture's edge is repeated around it, so that filtering never reaches a neighbour and tiles meet
  // without a seam.
  static constexpr int Gutter = 1;
  static constexpr int WhiteSize = 2;
  // How much larger than a picture a page must be to hold it.
  static constexpr int Overhead = WhiteSize + 4 * Gutter;

  explicit AtlasPage(Vector2Int size);

  // Never used again for another page.
  uint64_t Id() const { return _id; }
  const Bitmap& Pixels() const { return _pixels; }
  // All that has been written, with its gutter, oldest first: whoever keeps a copy of the page uploads what
  // is new.
  const std::vector<Area>& Writes() const { return _writes; }
  // Every page has a white spot, so a plain shape never starts a batch.
  Vector2 WhiteUv() const { return _whiteUv; }

  // False when there is no room.
  bool Add(const Bitmap& picture);

 private:
  struct Shelf {
    int top;
    int height;
    int used;
  };

  std::optional<Vector2Int> Reserve(Vector2Int size);

  uint64_t _id;
  Bitmap _pixels;
  std::vector<Area> _writes;
  std::vector<Shelf> _shelves;
  Vector2 _whiteUv{};
};

}  // namespace vantorel::engine
