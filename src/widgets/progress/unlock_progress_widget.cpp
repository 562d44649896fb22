/*
 * The reveal is made in the mesh: Reveal splits the triangles at the progress's height and
 * recolours those above it. FillImageMaterial makes the image's copy once, and both progress
 * methods go through it, so the material that the image came with is not written to. The copy also
 * holds the sprite's rectangle, which SetSprite has to renew with each sprite.
 */
#include "widgets/progress/unlock_progress_widget.h"

#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/mesh.h"
#include "widgets/utilities/list_pool.h"

namespace vantorel::widgets {

using namespace engine;

namespace {

constexpr Color Silhouette = Color::Rgb(0x241654);

// Cuts the mesh at the progress's height and darkens what lies above.
void Reveal(const Material& material, Mesh& mesh, const Rect& rect) {
  // A rect from -50 to 50 at a progress of 0.25 is cut at -25; a progress outside 0 to 1 is
  // clamped.
  const float line = rect.min.y + rect.Height() * Clamp01(material.GetFloat("_Progress"));
  mesh.Cut({0, 1}, line);
  // The triangles on either side of the line share its vertices: each gets its own before it is coloured.
  std::vector<Vertex>& stream = *ListPool<Vertex>::Get();
  mesh.GetTriangleStream(stream);
  for (size_t i = 0; i < stream.size(); i += 3) {
    // After the cut a triangle lies on one side only, so its centre tells which; a corner may lie
    // on the line itself.
    const float middle = (stream[i].position.y + stream[i + 1].position.y + stream[i + 2].position.y) / 3;
    if (middle <= line) continue;
    for (size_t k = i; k < i + 3; ++k) stream[k].color = Silhouette.WithAlpha(stream[k].color.a);
  }
  mesh.SetTriangleStream(stream);
  ListPool<Vertex>::Release(&stream);
}

}  // namespace

std::shared_ptr<Material> UnlockProgressWidget::RevealMaterial() {
  return std::make_shared<Material>(Reveal);
}

float UnlockProgressWidget::FillAmount() { return FillImageMaterial()->GetFloat("_Progress"); }

const std::shared_ptr<Material>& UnlockProgressWidget::FillImageMaterial() {
  if (!_fillImageMaterial) {
    const std::shared_ptr<Material>& original = fillImage->GetMaterial();
    _fillImageMaterial = original ? std::make_shared<Material>(*original) : std::make_shared<Material>();
    fillImage->SetMaterial(_fillImageMaterial);
    WriteSpriteRect();
  }
  return _fillImageMaterial;
}

void UnlockProgressWidget::SetSprite(const Sprite* sprite) {
  fillImage->SetSprite(sprite);
  if (_fillImageMaterial) {
    WriteSpriteRect();
  } else {
    // Making the copy also writes the rectangle, from the sprite set just above.
    FillImageMaterial();
  }
}

void UnlockProgressWidget::DrawProgress(float progress) {
  FillImageMaterial()->SetFloat("_Progress", progress);
}

void UnlockProgressWidget::WriteSpriteRect() {
  const Sprite* sprite = fillImage->GetSprite();
  if (!sprite) return;
  const Rect uv = sprite->OuterUv();
  _fillImageMaterial->SetColor("_SpriteRect", {uv.min.x, uv.min.y, uv.max.x, uv.max.y});
}

}  // namespace vantorel::widgets
