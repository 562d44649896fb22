/*
 * Packs pictures into one bitmap, left to right on shelves that are stacked from the top. Reserve
 * finds the place, and Add copies the picture there with its repeated edge and records the write.
 * The constructor adds the white square first, so that is the first entry among the writes.
 */
#include "engine/render/atlas_page.h"

#include <atomic>
#include <utility>

namespace vantorel::engine {
namespace {

std::atomic<uint64_t> lastId = 0;

}  // namespace

AtlasPage::AtlasPage(Vector2Int size) : _id(++lastId), _pixels(size) {
  Bitmap white({WhiteSize, WhiteSize});
  for (int i = 0; i < WhiteSize * WhiteSize; ++i)
    white.At(i % WhiteSize, i / WhiteSize) = {255, 255, 255, 255};
  Add(white);
  // The middle of the white square, where a plain shape samples it.
  _whiteUv = Vector2(static_cast<float>(Gutter) + static_cast<float>(WhiteSize) / 2) / Vector2(size);
}

std::optional<Vector2Int> AtlasPage::Reserve(Vector2Int size) {
  const Vector2Int room = _pixels.Size();
  Shelf* best = nullptr;
  for (Shelf& shelf : _shelves) {
    const bool fits = size.y <= shelf.height && shelf.used + size.x <= room.x;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
  // A shelf more than half as high again as needed is used only when no new one can be opened.
  // With its gutter, a picture 20 high accepts a shelf of 30, but for one of 31 it first tries to
  // open its own.
  const bool wasteful = !best || best->height > size.y * 3 / 2;
  if (wasteful && size.x <= room.x && top + size.y <= room.y) {
    best = &_shelves.emplace_back(Shelf{top, size.y, 0});
  }
  if (!best) return std::nullopt;
  return Vector2Int{std::exchange(best->used, best->used + size.x), best->top};
}

bool AtlasPage::Add(const Bitmap& picture) {
  const Vector2Int size = picture.Size() + 2 * Gutter;
  const std::optional<Vector2Int> corner = Reserve(size);
  if (!corner) return false;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      _pixels.At(corner->x + x, corner->y + y) = picture.Nearest(x - Gutter, y - Gutter);
    }
  }
  _writes.push_back({*corner, size});
  return true;
}

}  // namespace vantorel::engine
