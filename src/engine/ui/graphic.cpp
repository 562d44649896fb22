/*
 * Keeps a graphic's mesh as a cache, which GetMesh rebuilds when the dirty flag, the rectangle or
 * the material's revision calls for it. Draw and MeshBounds take the cache as it stands, so
 * GetMesh has to be called before them.
 */
#include "engine/ui/graphic.h"

#include "engine/render/draw_list.h"

namespace vantorel::engine {

const Mesh& Graphic::GetMesh() {
  const Rect rect = GetRect().LocalRect();
  const Material* material = MaterialForRendering();
  // Catches changes inside a material, which do not set the dirty flag; exchanging the material
  // does set it.
  const int revision = material ? material->Revision() : 0;
  if (_dirty || rect != _builtRect || revision != _builtRevision) {
    _builtRect = rect;
    _builtRevision = revision;
    Rebuild();
  }
  return _mesh;
}

void Graphic::Draw(DrawList& list, const Affine& localToScreen, Color tint) const {
  list.AddMesh(_mesh.Vertices(), _mesh.Indices(), MeshSprite(), localToScreen, tint);
  for (const MeshEffect* effect : _effects) effect->DrawOver(list, localToScreen, tint);
}

void Graphic::PopulateMesh(Mesh& mesh) { mesh.AddQuad(GetRect().LocalRect(), {{0, 0}, {1, 1}}, _color); }

void Graphic::Rebuild() {
  // Cleared first, so that a MarkDirty during the build leads to another one.
  _dirty = false;
  _mesh.Clear();
  _effects.clear();
  PopulateMesh(_mesh);
  if (const Material* material = MaterialForRendering()) material->Shade(_mesh, _builtRect);
  // Effects run in component order, each on the result of the one before; the bounds are taken
  // after the last.
  for (const auto& component : Object().Components()) {
    auto* effect = dynamic_cast<MeshEffect*>(component.get());
    if (!effect || !effect->IsActiveAndEnabled()) continue;
    effect->ModifyMesh(_mesh);
    _effects.push_back(effect);
  }
  _meshBounds = _mesh.Bounds();
}

void MeshEffect::MarkDirty() const {
  if (Graphic* graphic = GetGraphic()) graphic->MarkDirty();
}

}  // namespace vantorel::engine
