// A picture that can be drawn: a piece of art (see sprites.h) or a letter (see font.h). It has no fixed
// resolution: drawing rasterises it, when first needed, about as large as it appears on the screen. Texture
// coordinates therefore always run over the sprite itself, from (0, 0) at its lower-left corner to (1, 1).
// Sprites live as long as the process. Main thread only.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace vantorel::engine {

struct AtlasRegion;

// The margins that keep their size when a sprite is sliced, in nominal pixels.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
 public:
  struct Shape {
    Vector2 size{};
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};
    SpriteBorder border;
  };
  // Gives the picture at exactly that many pixels, or an empty bitmap when it cannot. A worker may call it.
  using Painter = std::function<Bitmap(Vector2Int size)>;

  Sprite(std::string name, const Shape& shape, Painter painter);
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  const std::string& Name() const { return _name; }
  // In nominal pixels.
  Vector2 Size() const { return _shape.size; }
  float PixelsPerUnit() const { return _shape.pixelsPerUnit; }
  // From 0 to 1, y up.
  Vector2 Pivot() const { return _shape.pivot; }
  const SpriteBorder& Border() const { return _shape.border; }
  bool HasBorder() const { return _shape.border != SpriteBorder{}; }
  // In world units, with the pivot at the origin.
  const Rect& LocalRect() const { return _localRect; }

  // Texture coordinates of the whole sprite, and of what lies inside its border.
  Rect OuterUv() const { return {{0, 0}, {1, 1}}; }
  Rect InnerUv() const;

  // Whether it is in the atlas; Atlas::OnSpriteAvailable tells when it gets there.
  bool HasTexture() const;
  // The opacity there, filtered; nothing when the picture cannot be rasterised.
  std::optional<float> AlphaAt(Vector2 uv) const;

  Bitmap Paint(Vector2Int size) const { return _painter(size); }

 private:
  friend class Atlas;
  static constexpr size_t LevelCount = 15;

  std::string _name;
  Shape _shape;
  Rect _localRect;
  Painter _painter;
  mutable std::array<const AtlasRegion*, LevelCount> _regions{};
  mutable std::optional<Bitmap> _hitPicture;
};

}  // namespace vantorel::engine
