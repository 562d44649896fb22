/*
 * Derives a sprite's rectangle and inner texture coordinates from its nominal shape, and samples
 * opacity from a picture painted once at nominal size.
 */
#include "engine/render/sprite.h"

namespace vantorel::engine {

Sprite::Sprite(std::string name, const Shape& shape, Painter painter)
    : _name(std::move(name)), _shape(shape), _painter(std::move(painter)) {
  const Vector2 units = shape.size / shape.pixelsPerUnit;
  _localRect = Rect::FromSize(-units * shape.pivot, units);
}

Rect Sprite::InnerUv() const {
  const SpriteBorder& border = Border();
  return {Vector2{border.left, border.bottom} / Size(), 1.0f - Vector2{border.right, border.top} / Size()};
}

bool Sprite::HasTexture() const {
  return std::ranges::any_of(_regions, [](const AtlasRegion* region) { return region != nullptr; });
}

std::optional<float> Sprite::AlphaAt(Vector2 uv) const {
  // An empty result is kept as well, so a failed painting is not tried again.
  if (!_hitPicture) _hitPicture = Paint({CeilToInt(Size().x), CeilToInt(Size().y)});
  const Bitmap& picture = *_hitPicture;
  if (picture.IsEmpty()) return std::nullopt;

  // Bitmap rows run downwards, so y is flipped. Pixel centres lie at halves: in a picture 4 wide,
  // u = 0.5 gives 1.5, midway between pixels 1 and 2.
  const Vector2 point = Vector2{Clamp01(uv.x), 1 - Clamp01(uv.y)} * Vector2(picture.Size()) - 0.5f;
  const int x = FloorToInt(point.x);
  const int y = FloorToInt(point.y);
  const auto alongRow = [&](int row) {
    return Lerp<float>(picture.Nearest(x, row).a, picture.Nearest(x + 1, row).a, point.x - x);
  };
  return Lerp(alongRow(y), alongRow(y + 1), point.y - y) / 255;
}

}  // namespace vantorel::engine
