// Gives the graphic on its object a dark outline: four opaque black copies of its mesh, shifted diagonally
// by the effect distance in layout units, drawn beneath it. Main thread only.
#pragma once

#include "engine/ui/graphic.h"

namespace vantorel::widgets {

class UIOutline final : public engine::MeshEffect {
 public:
  static constexpr float kMaxEffectDistance = 600;

  engine::Vector2 EffectDistance() const { return _effectDistance; }
  // Each component is clamped to +-kMaxEffectDistance. Only a change redraws.
  void SetEffectDistance(engine::Vector2 distance);
  // Whether the copies take each vertex's alpha, or are opaque.
  bool UseGraphicAlpha() const { return _useGraphicAlpha; }
  void SetUseGraphicAlpha(bool use);

  // The copies come first, then the graphic's own triangles, as three vertices each.
  void ModifyMesh(engine::Mesh& mesh) override;

 private:
  void AddShadow(std::vector<engine::Vertex>& stream, size_t start, size_t end, engine::Vector2 offset) const;

  engine::Vector2 _effectDistance{1, -1};
  bool _useGraphicAlpha = true;
};

}  // namespace vantorel::widgets
