/*
 * Turns sprites and meshes into screen triangles and sorts them into batches. AddSprite and
 * AddTriangles work out how large the picture comes out, ask the atlas for a region at that scale,
 * and pass the points on to Append. Append extends the last batch, joins an earlier one that
 * EarlierBatchFor finds, or starts a new one. The points lie in one array in batch order, so
 * joining an earlier batch moves all that follow. Begin must come first in each frame.
 */
#include "engine/render/draw_list.h"

#include <array>

#include <glm/common.hpp>

#include "engine/render/atlas.h"

namespace vantorel::engine {
namespace {

using Triangle = std::array<const Vertex*, 3>;

Pixel ToPixel(Color color) {
  const float alpha = Clamp01(color.a) * 255;
  // Never negative, so adding a half rounds.
  const auto channel = [alpha](float value) {
    return static_cast<uint8_t>(Clamp01(value) * alpha + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
  };
  return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

// Screen pixels to a nominal pixel, along the sprite's two axes; zero when the triangle shows no area of it.
Vector2 Magnification(const Triangle& corners, const Sprite& sprite, const Affine& localToScreen) {
  const Vector2 t1 = (corners[1]->uv - corners[0]->uv) * sprite.Size();
  const Vector2 t2 = (corners[2]->uv - corners[0]->uv) * sprite.Size();
  const float area = std::abs(t1.x * t2.y - t2.x * t1.y);
  if (area < 1e-3f) return {};
  const Vector2 e1 = localToScreen.MapVector(corners[1]->position - corners[0]->position);
  const Vector2 e2 = localToScreen.MapVector(corners[2]->position - corners[0]->position);
  // Solves for how far one nominal pixel along each axis of the sprite reaches on the screen. A
  // sprite of 100 by 100 drawn 200 wide and 100 high gives (2, 1).
  return Vector2{Length(e1 * t2.y - e2 * t1.y), Length(e2 * t1.x - e1 * t2.x)} / area;
}

float Larger(Vector2 v) { return std::max(v.x, v.y); }

// One scale for all of a mesh's triangles, so that they meet without a seam. The stretched middle of a
// sliced sprite has no detail to keep, so its border decides.
template <class TriangleAt>
float MeshScale(size_t count, TriangleAt triangleAt, const Sprite& sprite, const Affine& localToScreen) {
  const Rect inner = sprite.InnerUv();
  float anywhere = 0;
  float onBorder = 0;
  for (size_t i = 0; i < count; i += 3) {
    const Triangle corners = triangleAt(i);
    // Such a triangle shows its own sprite, which is placed at a scale of its own.
    if (corners[0]->sprite) continue;
    const Vector2 scale = Magnification(corners, sprite, localToScreen);
    const Vector2 middle = (corners[0]->uv + corners[1]->uv + corners[2]->uv) / 3.0f;
    anywhere = std::max(anywhere, Larger(scale));
    // Only the axis across the border counts. The upper strip of a sliced sprite may be stretched
    // tenfold sideways, but its height keeps the scale of the border, and that is what is taken.
    // With no triangle centred on a border, the largest scale anywhere decides.
    if (middle.x < inner.min.x || middle.x > inner.max.x) onBorder = std::max(onBorder, scale.x);
    if (middle.y < inner.min.y || middle.y > inner.max.y) onBorder = std::max(onBorder, scale.y);
  }
  return onBorder > 0 ? onBorder : anywhere;
}

// Grown from `bounds` to take in the points.
Rect Enclose(std::span<const DrawList::Point> points, Rect bounds) {
  for (const DrawList::Point& point : points) {
    bounds = {glm::min(bounds.min, point.position), glm::max(bounds.max, point.position)};
  }
  return bounds;
}

}  // namespace

void DrawList::Begin(Vector2 screenSize, Color background) {
  _background = background;
  _points.clear();
  _batches.clear();
  _bounds.clear();
  // The screen is the outermost clip. It stays at the bottom of the stack, where ScreenSize reads
  // it.
  _clips.assign(1, {{}, screenSize});
}

void DrawList::PushClip(const Rect& clip) {
  const Vector2 min = glm::max(clip.min, Clip().min);
  // Clips that do not meet give an empty rectangle, not an inverted one: 150 to 200 inside 0 to
  // 100 becomes 150 to 150.
  _clips.push_back({min, glm::max(min, glm::min(clip.max, Clip().max))});
}

const Rect& DrawList::BoundsOf(size_t batch) {
  Bounds& bounds = _bounds[batch];
  const Batch& points = _batches[batch];
  // Starts at the batch's first point, since an empty rectangle would pull the bounds towards the
  // screen's origin. A batch has points from the moment it is made.
  if (bounds.covered == 0) bounds.rect = {_points[points.first].position, _points[points.first].position};
  // Points are added at the end of their batch, so those already covered keep their places in it
  // and just the new ones are looked at.
  bounds.rect = Enclose(
      std::span(_points).subspan(points.first + bounds.covered, points.count - bounds.covered), bounds.rect);
  bounds.covered = points.count;
  return bounds.rect;
}

size_t DrawList::EarlierBatchFor(const AtlasPage& page, std::span<const Point> points) {
  // Points put into an earlier batch come before those of the batches after it, which are moved along:
  // how far to look back is a trade between batches and copying.
  constexpr size_t MostBatchesPassed = 8;
  constexpr size_t MostPointsMoved = 384;
  const Rect bounds = Enclose(points, {points[0].position, points[0].position});
  // A pixel's worth of room, for what touches the edges.
  const Rect reach{bounds.min - 1.0f, bounds.max + 1.0f};
  size_t pointsMoved = 0;
  for (size_t passed = 0; passed < std::min(MostBatchesPassed, _batches.size()); ++passed) {
    const size_t index = _batches.size() - 1 - passed;
    const Batch& batch = _batches[index];
    // Tested before the overlap: the new points go after all that this batch holds, so covering it
    // does no harm. Covering a batch that was passed would change what lies on top.
    if (batch.page == &page && batch.clip == Clip()) return index;
    pointsMoved += batch.count;
    if (pointsMoved > MostPointsMoved || BoundsOf(index).Overlaps(reach)) break;
  }
  return _batches.size();
}

void DrawList::Append(const AtlasPage& page, std::span<const Point> points) {
  if (points.empty()) return;
  size_t index = _batches.size();
  if (!_batches.empty() && _batches.back().page == &page && _batches.back().clip == Clip()) {
    index = _batches.size() - 1;
  } else {
    index = EarlierBatchFor(page, points);
  }
  if (index == _batches.size()) {
    _batches.push_back({&page, Clip(), _points.size(), 0});
    _bounds.emplace_back();
  }
  Batch& batch = _batches[index];
  // Goes in right after the batch's own points. With two batches of six, six more for the first
  // are inserted at 6, and the second then starts at 12.
  _points.insert(_points.begin() + static_cast<std::ptrdiff_t>(batch.first + batch.count), points.begin(),
                 points.end());
  batch.count += points.size();
  for (size_t later = index + 1; later < _batches.size(); ++later) _batches[later].first += points.size();
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& localToScreen, Color tint) {
  const Pixel color = ToPixel(tint);
  // Also true of an alpha that rounds to zero. Leaving here keeps an invisible sprite from being
  // rasterised.
  if (color.a == 0) return;
  // The longer axis decides, so that neither direction lacks texels. At 108 screen pixels and 100
  // nominal pixels to the unit, the scale asked for is 1.08.
  const float stretch = std::max(SquaredLength(localToScreen.xAxis), SquaredLength(localToScreen.yAxis));
  const AtlasRegion& region = Atlas::Instance().Place(sprite, std::sqrt(stretch) / sprite.PixelsPerUnit());

  const Rect& rect = sprite.LocalRect();
  const auto corner = [&](Vector2 uv) {
    return Point{localToScreen.MapPoint(rect.min + rect.Size() * uv), color, region.Map(uv)};
  };
  const Point lowerLeft = corner({0, 0});
  const Point upperRight = corner({1, 1});
  Append(*region.page,
         std::array{lowerLeft, corner({0, 1}), upperRight, upperRight, corner({1, 0}), lowerLeft});
}

template <class Corners>
void DrawList::AddTriangles(size_t count, Corners corner, const Sprite* sprite, const Affine& localToScreen,
                            Color tint) {
  if (tint.a <= 0) return;
  // One or two vertices left over at the end make no triangle and are dropped.
  count -= count % 3;
  Atlas& atlas = Atlas::Instance();
  const auto triangleAt = [&](size_t i) { return Triangle{&corner(i), &corner(i + 1), &corner(i + 2)}; };
  // Both are looked up when the first triangle inside the clip needs them, so a mesh that is
  // wholly outside rasterises nothing.
  const AtlasRegion* meshRegion = nullptr;
  const AtlasRegion* ownRegion = nullptr;
  // Neighbouring vertices nearly always share their colour.
  Color lastColor = Color::White();
  // Has to match lastColor: white times the tint is the tint.
  Pixel lastPixel = ToPixel(tint);

  for (size_t i = 0; i < count; i += 3) {
    const Triangle corners = triangleAt(i);
    std::array<Point, 3> points;
    for (size_t k = 0; k < 3; ++k) points[k].position = localToScreen.MapPoint(corners[k]->position);
    const Rect box{glm::min(points[0].position, glm::min(points[1].position, points[2].position)),
                   glm::max(points[0].position, glm::max(points[1].position, points[2].position))};
    if (!box.Overlaps(Clip())) continue;

    const AtlasRegion* region = nullptr;
    if (const Sprite* own = corners[0]->sprite) {
      // A run of triangles with the same sprite keeps the region of its first visible one, so the
      // two halves of a quad meet at one scale.
      if (!ownRegion || ownRegion->sprite != own) {
        ownRegion = &atlas.Place(*own, Larger(Magnification(corners, *own, localToScreen)));
      }
      region = ownRegion;
    } else if (sprite) {
      if (!meshRegion)
        meshRegion = &atlas.Place(*sprite, MeshScale(count, triangleAt, *sprite, localToScreen));
      region = meshRegion;
    }
    // Plain colour can come from any page's white spot, so it stays on the last batch's page and
    // starts no batch for the page's sake.
    const AtlasPage& page = region             ? *region->page
                            : _batches.empty() ? atlas.AnyPage()
                                               : *_batches.back().page;

    for (size_t k = 0; k < 3; ++k) {
      if (corners[k]->color != lastColor) {
        lastColor = corners[k]->color;
        lastPixel = ToPixel(lastColor * tint);
      }
      points[k].color = lastPixel;
      // Clamped because beyond 0 to 1 lies whatever else the page holds.
      points[k].uv =
          region ? region->Map({Clamp01(corners[k]->uv.x), Clamp01(corners[k]->uv.y)}) : page.WhiteUv();
    }
    Append(page, points);
  }
}

void DrawList::AddMesh(std::span<const Vertex> triangles, const Sprite* sprite, const Affine& localToScreen,
                       Color tint) {
  // Returns a reference because AddTriangles keeps the vertex's address while it works on the
  // triangle.
  const auto corner = [triangles](size_t i) -> const Vertex& { return triangles[i]; };
  AddTriangles(triangles.size(), corner, sprite, localToScreen, tint);
}

void DrawList::AddMesh(std::span<const Vertex> vertices, std::span<const int> indices, const Sprite* sprite,
                       const Affine& localToScreen, Color tint) {
  const auto corner = [vertices, indices](size_t i) -> const Vertex& { return vertices[indices[i]]; };
  AddTriangles(indices.size(), corner, sprite, localToScreen, tint);
}

}  // namespace vantorel::engine
