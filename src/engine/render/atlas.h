// The textures that a frame is drawn from. Sprites and glyphs share pages, so that a frame takes few
// batches. There is one atlas for the process. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/worker.h"
#include "engine/render/atlas_page.h"
#include "engine/render/sprite.h"

namespace vantorel::engine {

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

  // A large picture takes a tenth of a second to rasterise. While this is on, a worker does that, and Place
  // gives a coarser picture meanwhile. Leave it off where frames must be repeatable. Switching it off waits
  // for the worker.
  void SetRasterisesInBackground(bool inBackground);

  // Between frames: starts afresh when sizes that are no longer drawn have piled up.
  void Trim();
  void Clear();

  // What Trim lets pile up.
  int64_t texelBudget = int64_t{20} * PageSize * PageSize;

  // A sprite that had no texture has one now. Raised while a frame is drawn, so a handler may mark things
  // as dirty but must leave the scene's tree alone.
  Event<const Sprite&> OnSpriteAvailable;

 private:
  Atlas() = default;

  const AtlasRegion& Rasterise(const Sprite& sprite, size_t level);
  const AtlasRegion& RasteriseInBackground(const Sprite& sprite, size_t level);
  const AtlasRegion& AddToSharedPage(const Sprite& sprite, size_t level, const Bitmap& picture);
  // The sprite is what was last written to the page.
  const AtlasRegion& Register(const Sprite& sprite, size_t level, const AtlasPage& page);
  int64_t TexelCount() const;

  std::deque<AtlasPage> _pages;
  std::deque<AtlasRegion> _regions;
  std::map<std::pair<const Sprite*, size_t>, Future<AtlasPage>> _underWay;
  std::optional<Worker> _worker;
  // What the first frame after the last Trim needed; nothing until that frame has been drawn.
  std::optional<int64_t> _texelsInUse = 0;
};

}  // namespace vantorel::engine
