/*
 * Lays a slanted band of light over a graphic. ModifyMesh copies the given mesh into _band, cuts
 * it along the band, drops what lies outside and writes the light into the vertex alpha; DrawOver
 * submits _band with a white twin of the graphic's sprite. SetLocation marks the graphic dirty,
 * since _band keeps its old place until ModifyMesh runs again.
 */
#include "engine/ui/shine_effect.h"

#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace vantorel::engine {
namespace {

constexpr float Slant = -20 * DegreesToRadians;

Bitmap Whitened(Bitmap picture) {
  for (int y = 0; y < picture.Size().y; ++y) {
    for (int x = 0; x < picture.Size().x; ++x) {
      Pixel& pixel = picture.At(x, y);
      // White with the colour already multiplied by alpha, so that soft edges stay soft.
      pixel.r = pixel.g = pixel.b = pixel.a;
    }
  }
  return picture;
}

// Vertex colours can only darken, so light needs a white twin of the sprite.
const Sprite* SilhouetteOf(const Sprite* sprite) {
  if (!sprite) return nullptr;
  static std::unordered_map<const Sprite*, std::unique_ptr<Sprite>> silhouettes;
  std::unique_ptr<Sprite>& silhouette = silhouettes[sprite];
  if (!silhouette) {
    const Sprite::Shape shape{sprite->Size(), sprite->PixelsPerUnit(), sprite->Pivot(), sprite->Border()};
    silhouette = std::make_unique<Sprite>(
        sprite->Name(), shape, [sprite](Vector2Int size) { return Whitened(sprite->Paint(size)); });
  }
  return silhouette.get();
}

}  // namespace

void ShineEffect::SetLocation(float location) {
  if (std::exchange(_location, Clamp01(location)) != Clamp01(location)) MarkDirty();
}

void ShineEffect::ModifyMesh(Mesh& mesh) {
  const Rect rect = GetRect().LocalRect();
  const Vector2 normal = DirectionAt(Slant);
  const float half = width / 2;
  // The slant makes the top left corner the first that the band meets and the bottom right one the
  // last. Half a width beyond each puts the band just outside.
  const float middle = Lerp(Dot({rect.min.x, rect.max.y}, normal) - half,
                            Dot({rect.max.x, rect.min.y}, normal) + half, _location);
  const auto strength = [&](Vector2 point) { return 1 - std::abs(Dot(point, normal) - middle) / half; };

  _band = mesh;
  // Vertex colours blend linearly across a triangle, so edges must run along the peak and both
  // borders for the light to rise and fall evenly.
  for (const float line : {middle - half, middle, middle + half}) _band.Cut(normal, line);
  _band.RemoveTrianglesIf([&](Vector2 center) { return strength(center) <= 0; });
  for (Vertex& vertex : _band.Vertices()) {
    vertex.color = Color::White().WithAlpha(vertex.color.a * brightness * Clamp01(strength(vertex.position)));
  }
}

void ShineEffect::DrawOver(DrawList& list, const Affine& localToScreen, Color tint) const {
  list.AddMesh(_band.Vertices(), _band.Indices(), SilhouetteOf(GetGraphic()->MeshSprite()), localToScreen,
               tint);
}

}  // namespace vantorel::engine
