// An image whose own copy of its material is given a band of one colour across another: the back colour,
// the fore colour, and the band's centre, width and solid share, as shares of the image's width. The
// accuracy bar draws its correct area with it. Main thread only.
//
// Properties written: "_BackColor", "_ForeColor", and "_ForeColorProperties" (position, width, solidify
// factor, 0). The masking values are copied from the image's own material.
#pragma once

#include <memory>

#include "engine/ui/image.h"

namespace vantorel::widgets {

class GradientColorImage final : public engine::Image {
 public:
  engine::Color backColor{0.96f, 0.65f, 0.13f, 1};
  engine::Color foreColor{0.56f, 0.83f, 0.16f, 1};
  float foreColorPosition = 0.5f;
  float foreColorWidth = 0.25f;
  float foreColorSolidifyFactor = 0;

  // The material that a designer gives the image: back colour outside the band, fore colour over its solid
  // middle, and between them a linear blend out to the band's edges.
  static std::shared_ptr<engine::Material> GradientMaterial();

  // The copy, made on first use; none while the image has no material.
  const std::shared_ptr<engine::Material>& RenderMaterial();
  // Writes the fields to the copy; only a change redraws.
  void UpdateGradientMaterial();

 protected:
  const engine::Material* MaterialForRendering() override { return RenderMaterial().get(); }
  // The material is brought up to date before the mesh is shaded with it.
  void Rebuild() override;

 private:
  std::shared_ptr<engine::Material> _renderMaterial;
};

}  // namespace vantorel::widgets
