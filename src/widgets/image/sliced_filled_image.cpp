/*
 * Draws a sprite as nine cells, or as one quad when it has no border, and cuts each piece at the
 * fill amount by trimming its position and texture coordinates together. The hit test goes the
 * other way, from a screen point through the rectangle to sprite pixels and their opacity. Apart
 * from that, enabled images whose sprite has no texture wait in a shared list until the atlas
 * reports the sprite, and are then marked dirty.
 */
#include "widgets/image/sliced_filled_image.h"

#include <array>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/atlas.h"
#include "engine/ui/image.h"

namespace vantorel::widgets {

using namespace engine;

namespace {

// The images whose sprite has no texture yet, oldest first.
std::vector<SlicedFilledImage*>& TrackedTexturelessImages() {
  // The list holds plain pointers and owns nothing, so an image has to leave it before it is
  // destroyed.
  static std::vector<SlicedFilledImage*> images;
  return images;
}

bool IsHorizontal(SlicedFilledImage::FillDirection direction) {
  return direction == SlicedFilledImage::FillDirection::Right ||
         direction == SlicedFilledImage::FillDirection::Left;
}

// From a coordinate in the rectangle to one in sprite pixels, on one axis: the borders keep their size and
// the middle is stretched, as the mesh draws them.
float ToSpritePixels(float coordinate, float rectSize, float spriteSize, float rawStart, float rawEnd,
                     float start, float end) {
  // With a rectangle of 300, a sprite of 100 and borders of 20 at both ends, 10 stays 10, 290
  // becomes 90, and 150 lies halfway along the middle and becomes 20 + 60 * 0.5 = 50.
  if (coordinate <= start) return coordinate;
  if (rectSize - coordinate <= end) return coordinate - (rectSize - spriteSize);
  const float span = (rectSize - end) - start;
  // The span is 0 when the borders take up the whole rectangle; the test avoids dividing by it.
  const float share = span > 0 ? Clamp01((coordinate - start) / span) : 0;
  return rawStart + (spriteSize - rawStart - rawEnd) * share;
}

}  // namespace

void SlicedFilledImage::SetSprite(const Sprite* sprite) {
  if (_sprite == sprite) return;
  _sprite = sprite;
  MarkDirty();
  TrackSprite();
}

void SlicedFilledImage::SetOverrideSprite(const Sprite* sprite) {
  if (_overrideSprite == sprite) return;
  _overrideSprite = sprite;
  MarkDirty();
  TrackSprite();
}

float SlicedFilledImage::PixelsPerUnit() const {
  const Sprite* sprite = OverrideSprite();
  const float spritePixelsPerUnit = sprite ? sprite->PixelsPerUnit() : Image::ReferencePixelsPerUnit;
  // A sprite with twice the reference density gives 2 at a multiplier of 1, so a border of 20
  // pixels takes 10 layout units.
  return spritePixelsPerUnit * _pixelsPerUnitMultiplier / Image::ReferencePixelsPerUnit;
}

bool SlicedFilledImage::HasBorder() const {
  const Sprite* sprite = OverrideSprite();
  if (!sprite) return false;
  const SpriteBorder& border = sprite->Border();
  return border.left * border.left + border.bottom * border.bottom + border.right * border.right +
             border.top * border.top >
         0;
}

Vector2 SlicedFilledImage::PreferredSize() {
  const Sprite* sprite = OverrideSprite();
  if (!sprite) return {};
  const SpriteBorder& border = sprite->Border();
  return Vector2{border.left + border.right, border.bottom + border.top} / PixelsPerUnit();
}

SpriteBorder SlicedFilledImage::AdjustedBorders(const Rect& rect) const {
  // There must be a sprite here; PopulateMesh and IsHitAt return before this call when there is
  // none.
  const SpriteBorder& raw = OverrideSprite()->Border();
  const float pixelsPerUnit = PixelsPerUnit();
  SpriteBorder border{raw.left / pixelsPerUnit, raw.bottom / pixelsPerUnit, raw.right / pixelsPerUnit,
                      raw.top / pixelsPerUnit};
  // The rectangle is never adjusted to whole pixels here, so the borders need no scaling for that; only
  // caps that together are wider than the rectangle shrink, so that they never overlap.
  const auto fit = [](float& start, float& end, float size) {
    const float both = start + end;
    // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, which keeps their proportion.
    // The sum is taken beforehand, so shrinking the first does not affect the second.
    if (both != 0 && size < both) {
      start *= size / both;
      end *= size / both;
    }
  };
  fit(border.left, border.right, rect.Width());
  fit(border.bottom, border.top, rect.Height());
  return border;
}

void SlicedFilledImage::PopulateMesh(Mesh& mesh) {
  const Sprite* sprite = OverrideSprite();
  // This comes before the fill test, so without a sprite the fill amount has no effect.
  if (!sprite) return Graphic::PopulateMesh(mesh);
  if (_fillAmount < MinimumFill) return;
  const Rect rect = GetRect().LocalRect();
  if (HasBorder()) return AddSliced(mesh, rect, *sprite);
  AddQuad(mesh, rect, sprite->OuterUv(), _fillAmount);
}

void SlicedFilledImage::AddSliced(Mesh& mesh, const Rect& rect, const Sprite& sprite) const {
  const SpriteBorder border = AdjustedBorders(rect);
  // Four lines on each axis bound three cells, and the texture lines below pair with them index by
  // index.
  const std::array<float, 4> x{rect.min.x, rect.min.x + border.left, rect.max.x - border.right, rect.max.x};
  const std::array<float, 4> y{rect.min.y, rect.min.y + border.bottom, rect.max.y - border.top, rect.max.y};
  const Rect outer = sprite.OuterUv();
  const Rect inner = sprite.InnerUv();
  const std::array<float, 4> u{outer.min.x, inner.min.x, inner.max.x, outer.max.x};
  const std::array<float, 4> v{outer.min.y, inner.min.y, inner.max.y, outer.max.y};

  const std::array<float, 4>& axis = IsHorizontal(_fillDirection) ? x : y;
  const float start = axis[0];
  const float extent = axis[3] - axis[0];
  // An empty rectangle has no extent to divide by.
  const float perUnit = extent > 0 ? 1 / extent : 1;
  const bool fromEnd = _fillDirection == FillDirection::Left || _fillDirection == FillDirection::Down;
  for (size_t i = 0; i < 3; ++i) {
    for (size_t j = 0; j < 3; ++j) {
      if (!_fillCenter && i == 1 && j == 1) continue;
      const size_t cell = IsHorizontal(_fillDirection) ? i : j;
      float from = (axis[cell] - start) * perUnit;
      float to = (axis[cell + 1] - start) * perUnit;
      // Mirrors the cell's span so that the fill is measured from the far edge: 0.8 to 1 becomes 0
      // to 0.2. The exchange hands back the old end while storing the new one, so neither value is
      // lost.
      if (fromEnd) from = 1 - std::exchange(to, 1 - from);
      // The cell starts beyond the fill. Skipping it also keeps the share computed below above 0.
      if (from >= _fillAmount) continue;
      // At a fill of 0.5, a cell from 0.1 to 0.9 gets 0.4 / 0.8 = 0.5 and is cut in half, while
      // one from 0 to 0.1 gets 5, which AddQuad draws whole.
      AddQuad(mesh, {{x[i], y[j]}, {x[i + 1], y[j + 1]}}, {{u[i], v[j]}, {u[i + 1], v[j + 1]}},
              (_fillAmount - from) / (to - from));
    }
  }
}

// The rectangles are passed by value, so they can be trimmed in place. Cutting both by the same
// share crops the picture instead of squeezing it, and the edge that the fill grows from stays
// put.
void SlicedFilledImage::AddQuad(Mesh& mesh, Rect quad, Rect uv, float fill) const {
  if (fill < 1) {
    switch (_fillDirection) {
      case FillDirection::Right:
        quad.max.x = quad.min.x + quad.Width() * fill;
        uv.max.x = uv.min.x + uv.Width() * fill;
        break;
      case FillDirection::Left:
        quad.min.x = quad.max.x - quad.Width() * fill;
        uv.min.x = uv.max.x - uv.Width() * fill;
        break;
      case FillDirection::Down:
        quad.min.y = quad.max.y - quad.Height() * fill;
        uv.min.y = uv.max.y - uv.Height() * fill;
        break;
      case FillDirection::Up:
      default:
        quad.max.y = quad.min.y + quad.Height() * fill;
        uv.max.y = uv.min.y + uv.Height() * fill;
        break;
    }
  }
  mesh.AddQuad(quad, uv, GetColor());
}

bool SlicedFilledImage::IsHitAt(Vector2 screenPoint) const {
  const float threshold = _alphaHitTestMinimumThreshold;
  if (threshold <= 0) return true;
  if (threshold > 1) return false;
  const Sprite* sprite = OverrideSprite();
  if (!sprite) return true;

  const std::optional<Vector2> local = GetRect().ScreenToLocal(screenPoint);
  if (!local) return false;
  const Rect rect = GetRect().LocalRect();
  // Measured from the lower left corner, as the borders are.
  const Vector2 point = *local - rect.min;
  const SpriteBorder& raw = sprite->Border();
  const SpriteBorder border = AdjustedBorders(rect);
  const Vector2 size = sprite->Size();
  const Vector2 mapped{
      ToSpritePixels(point.x, rect.Width(), size.x, raw.left, raw.right, border.left, border.right),
      ToSpritePixels(point.y, rect.Height(), size.y, raw.bottom, raw.top, border.bottom, border.top)};
  // A point outside the rectangle is moved to the sprite's nearest edge.
  const Vector2 uv{Clamp01(mapped.x / size.x), Clamp01(mapped.y / size.y)};

  const float along = IsHorizontal(_fillDirection) ? uv.x : uv.y;
  const bool fromEnd = _fillDirection == FillDirection::Left || _fillDirection == FillDirection::Down;
  if ((fromEnd ? 1 - along : along) > _fillAmount) return false;

  const std::optional<float> alpha = sprite->AlphaAt(uv);
  if (!alpha) {
    Log::Error(
        "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read. The "
        "sprite {} cannot be rasterised. Also make sure to disable sprite packing for this sprite.",
        sprite->Name());
    // A sprite whose opacity cannot be read counts as hit, so the image still responds.
    return true;
  }
  return *alpha >= threshold;
}

void SlicedFilledImage::OnEnable() {
  Graphic::OnEnable();
  // A sprite that was set while the image was disabled was not tracked then; this catches up.
  TrackSprite();
}

void SlicedFilledImage::OnDisable() {
  Untrack();
  Graphic::OnDisable();
}

void SlicedFilledImage::TrackSprite() {
  // Only an enabled image waits, so that none is left in the list when it is destroyed.
  const Sprite* sprite = OverrideSprite();
  // An image already waiting is not listed twice. The atlas report is matched against the sprite
  // it has at that moment, so changing to another sprite without a texture needs no new entry.
  if (_tracked || !IsActiveAndEnabled() || !sprite || sprite->HasTexture()) return;
  // A local static is initialised once, so the atlas gets a single handler for all images, added
  // when the first of them has to wait.
  static const bool initialized = [] {
    Atlas::Instance().OnSpriteAvailable.Add(&SlicedFilledImage::OnSpriteAvailable);
    return true;
  }();
  (void)initialized;
  TrackedTexturelessImages().push_back(this);
  _tracked = true;
}

void SlicedFilledImage::Untrack() {
  // An image that is not waiting skips the search through the list.
  if (!std::exchange(_tracked, false)) return;
  std::erase(TrackedTexturelessImages(), this);
}

void SlicedFilledImage::OnSpriteAvailable(const Sprite& sprite) {
  std::vector<SlicedFilledImage*>& images = TrackedTexturelessImages();
  // Going from back to front, an erased entry shifts only those already visited.
  for (size_t i = images.size(); i-- > 0;) {
    SlicedFilledImage* image = images[i];
    if (image->OverrideSprite() != &sprite) continue;
    image->MarkDirty();
    // Flag and list change together; with the flag left set, TrackSprite would refuse to list the
    // image again.
    image->_tracked = false;
    images.erase(images.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace vantorel::widgets
