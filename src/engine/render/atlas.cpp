#include "engine/render/atlas.h"

#include "engine/core/log.h"

namespace vantorel::engine {
namespace {

// The scales at which a sprite may be rasterised.
constexpr std::array LevelScales{0.125f, 0.1875f, 0.25f, 0.375f, 0.5f, 0.75f, 1.0f, 1.5f,
                                 2.0f,   3.0f,    4.0f,  6.0f,   8.0f, 12.0f, 16.0f};
// Enlarging by this little does not show.
constexpr float Tolerance = 1.05f;

// A picture's edge is repeated around it, so that filtering never reaches a neighbour and tiles meet
// without a seam.
constexpr int Gutter = 1;
constexpr int WhiteSize = 2;
// What a page loses to a picture's gutter and to the white spot.
constexpr int PageOverhead = WhiteSize + 4 * Gutter;
constexpr int LargestSide = Atlas::PageSize - PageOverhead;
// A picture with more texels gets a page to itself.
constexpr int LargestSharedArea = Atlas::PageSize * Atlas::PageSize / 8;
constexpr int64_t TexelBudget = int64_t{12} * Atlas::PageSize * Atlas::PageSize;

size_t LevelFor(const Sprite& sprite, float scale) {
  const float wanted = std::min(scale / Tolerance, LargestSide / std::max(sprite.Size().x, sprite.Size().y));
  size_t level = 0;
  while (level + 1 < LevelScales.size() && LevelScales[level] < wanted) ++level;
  return level;
}

Vector2Int PixelSize(const Sprite& sprite, size_t level) {
  const Vector2 size = sprite.Size() * LevelScales[level];
  const float fit = std::min(1.0f, LargestSide / std::max(size.x, size.y));
  return {std::max(1, RoundToInt(size.x * fit)), std::max(1, RoundToInt(size.y * fit))};
}

}  // namespace

AtlasPage::AtlasPage(uint64_t id, Vector2Int size) : _id(id), _pixels(size) {
  Bitmap white({WhiteSize, WhiteSize});
  for (int i = 0; i < WhiteSize * WhiteSize; ++i)
    white.At(i % WhiteSize, i / WhiteSize) = {255, 255, 255, 255};
  _whiteUv = Vector2(Add(white).value().corner + WhiteSize / 2) / Vector2(size);
}

std::optional<Vector2Int> AtlasPage::Reserve(Vector2Int size) {
  const Vector2Int room = _pixels.Size();
  Shelf* best = nullptr;
  for (Shelf& shelf : _shelves) {
    const bool fits = size.y <= shelf.height && shelf.used + size.x <= room.x;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
  const bool wasteful = !best || best->height > size.y * 3 / 2;
  if (wasteful && size.x <= room.x && top + size.y <= room.y) {
    best = &_shelves.emplace_back(Shelf{top, size.y, 0});
  }
  if (!best) return std::nullopt;
  return Vector2Int{std::exchange(best->used, best->used + size.x), best->top};
}

std::optional<AtlasPage::Area> AtlasPage::Add(const Bitmap& picture) {
  const Vector2Int size = picture.Size() + 2 * Gutter;
  const std::optional<Vector2Int> corner = Reserve(size);
  if (!corner) return std::nullopt;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      _pixels.At(corner->x + x, corner->y + y) = picture.Nearest(x - Gutter, y - Gutter);
    }
  }
  _writes.push_back({*corner, size});
  return Area{*corner + Gutter, picture.Size()};
}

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
  Bitmap picture = sprite.Paint(PixelSize(sprite, level));
  if (picture.IsEmpty()) {
    Log::Error("The sprite {} cannot be drawn.", sprite.Name());
    picture = Bitmap({1, 1});
  }

  const bool shared = picture.Size().x * picture.Size().y <= LargestSharedArea;
  AtlasPage* page = nullptr;
  std::optional<AtlasPage::Area> area;
  for (auto next = _pages.begin(); shared && !area && next != _pages.end(); ++next) {
    page = &*next;
    area = page->Add(picture);
  }
  if (!area) {
    page = &AddPage(shared ? Vector2Int{PageSize, PageSize} : picture.Size() + PageOverhead);
    area = page->Add(picture).value();
  }

  const Vector2 pageSize = page->Pixels().Size();
  const Vector2 lowerLeft = area->corner + Vector2Int{0, area->size.y};
  const Vector2 span = area->size * Vector2Int{1, -1};
  const AtlasRegion& region =
      _regions.emplace_back(AtlasRegion{&sprite, page, lowerLeft / pageSize, span / pageSize});
  const bool isNew = !sprite.HasTexture();
  sprite._regions[level] = &region;
  if (isNew) OnSpriteAvailable.Raise(sprite);
  return region;
}

AtlasPage& Atlas::AddPage(Vector2Int size) { return _pages.emplace_back(_nextPageId++, size); }

const AtlasPage& Atlas::AnyPage() { return _pages.empty() ? AddPage({PageSize, PageSize}) : _pages.front(); }

int64_t Atlas::TexelCount() const {
  int64_t count = 0;
  for (const AtlasPage& page : _pages) count += page.Pixels().Size().x * page.Pixels().Size().y;
  return count;
}

void Atlas::Trim() {
  const int64_t count = TexelCount();
  if (!_texelsInUse) _texelsInUse = count;
  // A frame that needs more than the budget by itself must not be rasterised over and over.
  if (count <= TexelBudget + *_texelsInUse) return;
  Clear();
  _texelsInUse.reset();
}

void Atlas::Clear() {
  for (const AtlasRegion& region : _regions) region.sprite->_regions = {};
  _regions.clear();
  _pages.clear();
  _texelsInUse = 0;
}

}  // namespace vantorel::engine
