/*
 * Builds an image's mesh as one quad, or as up to nine for a sprite with a border, and then trims
 * it to the filled share. Trimming works on finished triangles, so it treats sliced and plain
 * images alike: the mesh is first cut along the edge of the fill, after which the centre of a
 * triangle tells whether it stays.
 */
#include "engine/ui/image.h"

#include <array>

namespace vantorel::engine {
namespace {

float UnitsPerPixel(const Sprite& sprite) { return Image::ReferencePixelsPerUnit / sprite.PixelsPerUnit(); }

Rect FitInside(const Rect& rect, Vector2 shape) {
  // The tighter axis decides: a 50 by 50 shape in a 200 by 100 rectangle is scaled by 2, to 100 by
  // 100 in the middle.
  const Vector2 extents = shape * std::min(rect.Width() / shape.x, rect.Height() / shape.y) * 0.5f;
  return {rect.Center() - extents, rect.Center() + extents};
}

void AddSlices(Mesh& mesh, const Rect& rect, const Sprite& sprite, float borderScale, Color color) {
  const Vector2 lower{sprite.Border().left, sprite.Border().bottom};
  const Vector2 upper{sprite.Border().right, sprite.Border().top};
  // A border that does not fit shrinks on both axes, which keeps the corners round.
  float scale = UnitsPerPixel(sprite) * borderScale;
  for (int axis = 0; axis < 2; ++axis) {
    const float both = lower[axis] + upper[axis];
    // Borders of 40 and 40 in a height of 60 give a scale of 60 / 80 = 0.75, so each takes 30 and
    // the middle row is left without height. The test for `both` avoids dividing by zero.
    if (both > 0) scale = std::min(scale, rect.Size()[axis] / both);
  }

  // Four grid lines on each axis, matched index by index with `uvs`, enclose the three columns and
  // rows of cells.
  const std::array edges{rect.min, rect.min + lower * scale, rect.max - upper * scale, rect.max};
  const std::array uvs{sprite.OuterUv().min, sprite.InnerUv().min, sprite.InnerUv().max,
                       sprite.OuterUv().max};
  for (size_t x = 0; x < 3; ++x) {
    for (size_t y = 0; y < 3; ++y) {
      const auto cell = [x, y](const std::array<Vector2, 4>& grid) {
        return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
      };
      const Rect quad = cell(edges);
      if (quad.Width() > 0 && quad.Height() > 0) mesh.AddQuad(quad, cell(uvs), color);
    }
  }
}

void KeepStraight(Mesh& mesh, const Rect& rect, Vector2 direction, float amount) {
  const float length = std::abs(Dot(rect.Size(), direction));
  // The edge is measured along `direction`: for x from 0 to 200 and an amount of 0.25, Right gives
  // 100 - 50 = 50 and keeps x up to 50; Left gives -150 and keeps x from 150.
  const float edge = Dot(rect.Center(), direction) + (amount - 0.5f) * length;
  mesh.Cut(direction, edge);
  mesh.RemoveTrianglesIf([&](Vector2 center) { return Dot(center, direction) > edge; });
}

// `turn` is 1 for clockwise and -1 for the other way.
void KeepRadial(Mesh& mesh, const Rect& rect, float turn, float amount) {
  const float sweep = amount * 2 * Pi;
  // One cut along twelve o'clock and one along the end of the sweep, both through the centre.
  for (const float angle : {0.0f, sweep}) {
    const Vector2 normal = DirectionAt(-turn * angle);
    mesh.Cut(normal, Dot(rect.Center(), normal));
  }
  mesh.RemoveTrianglesIf([&](Vector2 center) {
    const Vector2 spoke = center - rect.Center();
    // The angle from twelve o'clock in the direction of `turn`. For clockwise, up gives 0, right a
    // quarter turn, down a half and left three quarters, so an amount of 0.25 keeps the upper
    // right quarter.
    return Pi - std::atan2(turn * spoke.x, -spoke.y) > sweep;
  });
}

void KeepFilled(Mesh& mesh, const Rect& rect, FillMethod method, float amount) {
  switch (method) {
    case FillMethod::Right: return KeepStraight(mesh, rect, {1, 0}, amount);
    case FillMethod::Left: return KeepStraight(mesh, rect, {-1, 0}, amount);
    case FillMethod::Up: return KeepStraight(mesh, rect, {0, 1}, amount);
    case FillMethod::Down: return KeepStraight(mesh, rect, {0, -1}, amount);
    case FillMethod::Clockwise: return KeepRadial(mesh, rect, 1, amount);
    case FillMethod::CounterClockwise: return KeepRadial(mesh, rect, -1, amount);
  }
}

}  // namespace

Vector2 Image::PreferredSize() {
  return _sprite ? _sprite->Size() * UnitsPerPixel(*_sprite) : Graphic::PreferredSize();
}

void Image::PopulateMesh(Mesh& mesh) {
  Rect rect = GetRect().LocalRect();
  // Leaves the mesh empty, and the canvas skips a graphic without indices.
  if (_fillAmount <= 0 || rect.Width() <= 0 || rect.Height() <= 0) return;
  if (_sprite && _preserveAspect) rect = FitInside(rect, _sprite->Size());
  if (_sprite && _sprite->HasBorder() && !_preserveAspect) {
    AddSlices(mesh, rect, *_sprite, _borderScale, GetColor());
  } else {
    mesh.AddQuad(rect, {{0, 0}, {1, 1}}, GetColor());
  }
  // Uses the fitted rectangle, so that the amount is a share of the visible picture and not of the
  // empty space around it.
  if (_fillAmount < 1) KeepFilled(mesh, rect, _fillMethod, _fillAmount);
}

}  // namespace vantorel::engine
