/*
 * Rewrites the mesh as a triangle stream five times as long, with the four shifted copies ahead of
 * the original. Each AddShadow call works on the range that holds the original at that moment and
 * leaves it one range further on. The setters mark the graphic dirty so that the mesh is built
 * again.
 */
#include "widgets/mesh/ui_outline.h"

#include "widgets/utilities/list_pool.h"

namespace vantorel::widgets {

using namespace engine;

void UIOutline::SetEffectDistance(Vector2 distance) {
  distance = {Clamp(distance.x, -kMaxEffectDistance, kMaxEffectDistance),
              Clamp(distance.y, -kMaxEffectDistance, kMaxEffectDistance)};
  // Compared after clamping, so repeating a distance beyond the limit does not redraw.
  if (SquaredLength(distance - _effectDistance) < 1e-10f) return;
  _effectDistance = distance;
  MarkDirty();
}

void UIOutline::SetUseGraphicAlpha(bool use) {
  _useGraphicAlpha = use;
  MarkDirty();
}

void UIOutline::ModifyMesh(Mesh& mesh) {
  if (!IsActiveAndEnabled()) return;
  std::vector<Vertex>& stream = *ListPool<Vertex>::Get();
  mesh.GetTriangleStream(stream);
  const size_t count = stream.size();
  stream.reserve(count * 5);
  const Vector2 d = _effectDistance;
  size_t start = 0;
  for (const Vector2 offset :
       {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}}) {
    AddShadow(stream, start, start + count, offset);
    start += count;
  }
  mesh.SetTriangleStream(stream);
  ListPool<Vertex>::Release(&stream);
}

// Appends the untouched vertices and turns the range itself into the shadow. With 6 vertices, the
// original moves from 0 to 6, 12, 18 and at last 24, where the next call or the final mesh finds
// it.
void UIOutline::AddShadow(std::vector<Vertex>& stream, size_t start, size_t end, Vector2 offset) const {
  for (size_t i = start; i < end; ++i) {
    // Room for it was reserved, so the vertex in the range stays where it is.
    stream.push_back(stream[i]);
    Vertex& shadow = stream[i];
    shadow.position += offset;
    // In the 8 bits that the vertex colour stands for.
    const int alpha = _useGraphicAlpha ? 255 * RoundToInt(Clamp01(shadow.color.a) * 255) / 255 : 255;
    shadow.color = Color::Black().WithAlpha(static_cast<float>(alpha) / 255);
  }
}

}  // namespace vantorel::widgets
