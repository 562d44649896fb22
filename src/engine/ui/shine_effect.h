// A slanted band of light on an image, confined to the sprite's shape. Main thread only.
#pragma once

#include "engine/ui/graphic.h"

namespace vantorel::engine {

class ShineEffect final : public MeshEffect {
 public:
  // From 0, just off the left edge, to 1, just off the right one.
  float Location() const { return _location; }
  void SetLocation(float location);

  void ModifyMesh(Mesh& mesh) override;
  void DrawOver(DrawList& list, const Affine& localToScreen, Color tint) const override;

  // In layout units.
  float width = 110;
  // The opacity along the band's middle.
  float brightness = 0.55f;

 private:
  float _location = 0;
  Mesh _band;
};

}  // namespace vantorel::engine
