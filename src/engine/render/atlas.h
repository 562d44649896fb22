// The textures that a frame is drawn from. Sprites and glyphs share pages, so that a frame takes few
// batches. There is one atlas for the process. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/sprite.h"

namespace vantorel::engine {

class AtlasPage {
 public:
  // In pixels from the upper-left corner.
  struct Area {
    Vector2Int corner{};
    Vector2Int size{};
  };

  AtlasPage(uint64_t id, Vector2Int size);

  // Never used again for another page.
  uint64_t Id() const { return _id; }
  const Bitmap& Pixels() const { return _pixels; }
  // All that has been written, oldest first: whoever keeps a copy of the page uploads what is new.
  const std::vector<Area>& Writes() const { return _writes; }
  // Every page has a white spot, so a plain shape never starts a batch.
  Vector2 WhiteUv() const { return _whiteUv; }

  // Where the picture went; nothing when there is no room.
  std::optional<Area> Add(const Bitmap& picture);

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

// Where one rasterisation of a sprite lies.
struct AtlasRegion {
  const Sprite* sprite = nullptr;
  const AtlasPage* page = nullptr;
  Vector2 origin{};
  Vector2 span{};

  // From the sprite's texture coordinates to the page's, whose v runs down.
  Vector2 Map(Vector2 uv) const { return origin + span * uv; }
};

class Atlas {
 public:
  static constexpr int PageSize = 2048;

  static Atlas& Instance();

  // The sprite with at least about `scale` texels to a nominal pixel, as far as a page allows. Rasterises
  // it if need be. The region is valid until the next Trim or Clear.
  const AtlasRegion& Place(const Sprite& sprite, float scale);
  // A page for a frame that starts with a plain shape.
  const AtlasPage& AnyPage();
  const std::deque<AtlasPage>& Pages() const { return _pages; }

  // Between frames: starts afresh when sizes that are no longer drawn have piled up.
  void Trim();
  void Clear();

  // A sprite that had no texture has one now. Raised while a frame is drawn, so a handler may mark things
  // as dirty but must leave the scene's tree alone.
  Event<const Sprite&> OnSpriteAvailable;

 private:
  Atlas() = default;

  const AtlasRegion& Rasterise(const Sprite& sprite, size_t level);
  AtlasPage& AddPage(Vector2Int size);
  int64_t TexelCount() const;

  std::deque<AtlasPage> _pages;
  std::deque<AtlasRegion> _regions;
  uint64_t _nextPageId = 1;
  // What the first frame after the last Trim needed; nothing until that frame has been drawn.
  std::optional<int64_t> _texelsInUse = 0;
};

}  // namespace vantorel::engine
