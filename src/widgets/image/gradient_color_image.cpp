/*
 * Keeps a private material in step with the image's fields and supplies the function that shades a
 * mesh with the band. Rebuild writes the fields to the material before the base class rebuilds,
 * and Band reads them back by property name. Both sides must agree on the channels: centre in r,
 * width in g, solid share in b.
 */
#include "widgets/image/gradient_color_image.h"

#include <array>
#include <string_view>

#include "engine/ui/mesh.h"

namespace vantorel::widgets {

using namespace engine;

namespace {

constexpr std::array<std::string_view, 7> MaskingValues{"_StencilComp",      "_Stencil",         "_StencilOp",
                                                        "_StencilWriteMask", "_StencilReadMask", "_ColorMask",
                                                        "_UseUIAlphaClip"};

// Compares the squared distance, so colours less than about 0.00001 apart count as equal and cause
// no redraw.
bool Same(Color a, Color b) {
  const Color d = a - b;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

void Band(const Material& material, Mesh& mesh, const Rect& rect) {
  const Color back = material.GetColor("_BackColor");
  const Color fore = material.GetColor("_ForeColor");
  const Color band = material.GetColor("_ForeColorProperties");
  // For a rectangle from 0 to 200 with position 0.5, width 0.25 and solid share 0.4, the centre is
  // 100, half is 25 and solid is 10: full fore colour from 90 to 110, fading out to 75 and 125.
  const float center = rect.min.x + rect.Width() * band.r;
  const float half = rect.Width() * band.g / 2;
  const float solid = half * Clamp01(band.b);
  // The blend is linear between these lines, so the vertices on them carry it exactly.
  for (const float line : {center - half, center - solid, center + solid, center + half}) {
    mesh.Cut({1, 0}, line);
  }
  for (Vertex& vertex : mesh.Vertices()) {
    const float distance = std::abs(vertex.position.x - center);
    // Testing half against solid avoids a division by zero when the whole band is solid.
    const float weight = distance <= solid ? 1
                         : half > solid    ? Clamp01((half - distance) / (half - solid))
                                           : 0;
    vertex.color = vertex.color * Lerp(back, fore, weight);
  }
}

}  // namespace

std::shared_ptr<Material> GradientColorImage::GradientMaterial() { return std::make_shared<Material>(Band); }

const std::shared_ptr<Material>& GradientColorImage::RenderMaterial() {
  // Writing to a copy keeps this image's colours out of a material that others may share.
  if (!_renderMaterial && GetMaterial()) _renderMaterial = std::make_shared<Material>(*GetMaterial());
  return _renderMaterial;
}

void GradientColorImage::UpdateGradientMaterial() {
  Material* copy = RenderMaterial().get();
  if (!copy) return;
  const Color properties{foreColorPosition, foreColorWidth, foreColorSolidifyFactor, 0};
  if (!Same(copy->GetColor("_BackColor"), backColor) || !Same(copy->GetColor("_ForeColor"), foreColor) ||
      !Same(copy->GetColor("_ForeColorProperties"), properties)) {
    copy->SetColor("_BackColor", backColor);
    copy->SetColor("_ForeColor", foreColor);
    copy->SetColor("_ForeColorProperties", properties);
    MarkDirty();
  }
  // The base version is called by name, because the override here would return the copy itself.
  const Material* masked = Image::MaterialForRendering();
  // A difference in this one value triggers the copying of all the masking values.
  if (masked && masked->GetFloat("_Stencil") != copy->GetFloat("_Stencil")) {
    for (const std::string_view name : MaskingValues) copy->SetFloat(name, masked->GetFloat(name));
  }
}

void GradientColorImage::Rebuild() {
  UpdateGradientMaterial();
  Image::Rebuild();
}

}  // namespace vantorel::widgets
