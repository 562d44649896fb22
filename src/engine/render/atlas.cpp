/*
 * Turns a sprite and a scale into the place of a ready picture on a page. Place picks a level and
 * looks it up in the sprite's own table. On a miss the picture is painted onto a shared page or,
 * when large, onto a page of its own, if possible by the worker. New pictures end in Register,
 * which fills that table. Trim empties everything once the pages outgrow the budget.
 */
#include "engine/render/atlas.h"

#include "engine/core/log.h"

namespace vantorel::engine {
namespace {

// The scales at which a sprite may be rasterised.
constexpr std::array LevelScales{0.125f, 0.1875f, 0.25f, 0.375f, 0.5f, 0.75f, 1.0f, 1.5f,
                                 2.0f,   3.0f,    4.0f,  6.0f,   8.0f, 12.0f, 16.0f};
// Enlarging by this little does not show.
constexpr float Tolerance = 1.05f;

constexpr int LargestSide = Atlas::PageSize - AtlasPage::Overhead;
// A picture with more texels gets a page to itself.
constexpr int LargestSharedArea = Atlas::PageSize * Atlas::PageSize / 8;
// What can be rasterised within a frame, to stand in for a large picture.
constexpr int StopgapArea = 256 * 256;

// Picks the smallest level that covers the scale after the tolerance, or else the last one. For a
// small sprite, 1.04 becomes 0.99 and gets 1.0, while 1.2 becomes 1.14 and gets 1.5.
size_t LevelFor(const Sprite& sprite, float scale) {
  const float wanted = std::min(scale / Tolerance, LargestSide / std::max(sprite.Size().x, sprite.Size().y));
  size_t level = 0;
  while (level + 1 < LevelScales.size() && LevelScales[level] < wanted) ++level;
  return level;
}

Vector2Int PixelSize(const Sprite& sprite, size_t level) {
  const Vector2 size = sprite.Size() * LevelScales[level];
  // The level was rounded up, so it can overshoot the page: 1000 by 500 at 3.0 would be 3000 by
  // 1500 and is shrunk to 2042 by 1021.
  const float fit = std::min(1.0f, LargestSide / std::max(size.x, size.y));
  return {std::max(1, RoundToInt(size.x * fit)), std::max(1, RoundToInt(size.y * fit))};
}

int TexelsIn(Vector2Int size) { return size.x * size.y; }

Bitmap PaintOrBlank(const Sprite& sprite, size_t level) {
  Bitmap picture = sprite.Paint(PixelSize(sprite, level));
  if (!picture.IsEmpty()) return picture;
  Log::Error("The sprite {} cannot be drawn.", sprite.Name());
  // The blank is registered like a picture, so the error is not logged again each frame.
  return Bitmap({1, 1});
}

AtlasPage PaintOwnPage(const Sprite& sprite, size_t level) {
  const Bitmap picture = PaintOrBlank(sprite, level);
  AtlasPage page(picture.Size() + AtlasPage::Overhead);
  page.Add(picture);
  return page;
}

}  // namespace

Atlas& Atlas::Instance() {
  static Atlas atlas;
  return atlas;
}

const AtlasRegion& Atlas::Place(const Sprite& sprite, float scale) {
  static_assert(LevelScales.size() == Sprite::LevelCount);
  const size_t level = LevelFor(sprite, scale);
  if (const AtlasRegion* region = sprite._regions[level]) return *region;
  // The next larger size is at most about twice what is needed, which filtering still reduces cleanly.
  if (level + 1 < Sprite::LevelCount && sprite._regions[level + 1]) return *sprite._regions[level + 1];
  return Rasterise(sprite, level);
}

const AtlasRegion& Atlas::Rasterise(const Sprite& sprite, size_t level) {
  if (TexelsIn(PixelSize(sprite, level)) <= LargestSharedArea) {
    return AddToSharedPage(sprite, level, PaintOrBlank(sprite, level));
  }
  // The coarsest level has nothing coarser to stand in for it, so it is painted at once.
  if (_worker && level > 0) return RasteriseInBackground(sprite, level);
  return Register(sprite, level, _pages.emplace_back(PaintOwnPage(sprite, level)));
}

const AtlasRegion& Atlas::RasteriseInBackground(const Sprite& sprite, size_t level) {
  const auto [job, isNew] = _underWay.try_emplace({&sprite, level});
  if (isNew) job->second = _worker->Run([&sprite, level] { return PaintOwnPage(sprite, level); });
  if (job->second.IsReady()) {
    return Register(sprite, level, _pages.emplace_back(_underWay.extract(job).mapped().Take()));
  }

  for (size_t other = Sprite::LevelCount; other-- > 0;) {
    if (sprite._regions[other]) return *sprite._regions[other];
  }
  while (level > 0 && TexelsIn(PixelSize(sprite, level)) > StopgapArea) --level;
  // The level is now 0 or small enough for a shared page, so this does not come back here. A
  // sprite of 400 by 400 wanted at 2.0 gets 200 by 200 for now.
  return Rasterise(sprite, level);
}

const AtlasRegion& Atlas::AddToSharedPage(const Sprite& sprite, size_t level, const Bitmap& picture) {
  for (AtlasPage& page : _pages) {
    if (page.Add(picture)) return Register(sprite, level, page);
  }
  _pages.emplace_back(Vector2Int{PageSize, PageSize}).Add(picture);
  return Register(sprite, level, _pages.back());
}

const AtlasRegion& Atlas::Register(const Sprite& sprite, size_t level, const AtlasPage& page) {
  const AtlasPage::Area& written = page.Writes().back();
  const Vector2 corner = written.corner + AtlasPage::Gutter;
  const Vector2 size = written.size - 2 * AtlasPage::Gutter;
  const Vector2 pageSize = page.Pixels().Size();
  // The origin is the picture's lower-left corner and the span runs up from it. A picture of 100
  // by 50 whose own texels start at (1, 5) has its origin at (1, 55), before the division by the
  // page's size.
  const AtlasRegion& region = _regions.emplace_back(AtlasRegion{
      &sprite, &page, (corner + Vector2{0, size.y}) / pageSize, Vector2{size.x, -size.y} / pageSize});
  // Asked before the region is stored, so that the event is raised only for a sprite's first
  // texture.
  const bool isNew = !sprite.HasTexture();
  sprite._regions[level] = &region;
  if (isNew) OnSpriteAvailable.Raise(sprite);
  return region;
}

const AtlasPage& Atlas::AnyPage() {
  return _pages.empty() ? _pages.emplace_back(Vector2Int{PageSize, PageSize}) : _pages.front();
}

void Atlas::SetRasterisesInBackground(bool inBackground) {
  _worker.reset();
  _underWay.clear();
  if (inBackground) _worker.emplace();
}

int64_t Atlas::TexelCount() const {
  int64_t count = 0;
  for (const AtlasPage& page : _pages) count += TexelsIn(page.Pixels().Size());
  return count;
}

void Atlas::Trim() {
  const int64_t count = TexelCount();
  if (!_texelsInUse) _texelsInUse = count;
  // A frame that needs more than the budget by itself must not be rasterised over and over.
  if (count <= texelBudget + *_texelsInUse) return;
  Clear();
  // Must follow Clear, which sets zero. Empty makes the next Trim measure what one frame needs: if
  // that is 25 pages, a budget of 20 lets the atlas grow to 45.
  _texelsInUse.reset();
}

void Atlas::Clear() {
  // The sprites point into the regions, so their tables are emptied before the regions go.
  for (const AtlasRegion& region : _regions) region.sprite->_regions = {};
  _regions.clear();
  _pages.clear();
  _underWay.clear();
  _texelsInUse = 0;
}

}  // namespace vantorel::engine
