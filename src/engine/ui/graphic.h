// Something that a canvas draws; an object has one at most. By itself it is a rectangle of plain colour. Its
// mesh is built when it is next drawn after a change: PopulateMesh, then the material, then the object's mesh
// effects. Moving it, or fading a group above it, builds nothing. Main thread only.
#pragma once

#include <memory>

#include "engine/ui/material.h"
#include "engine/ui/mesh.h"
#include "engine/ui/rect_transform.h"

namespace vantorel::engine {

class DrawList;
class MeshEffect;

class Graphic : public UiComponent {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { Change(_color, color); }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

  const std::shared_ptr<Material>& GetMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) { Change(_material, material); }

  void MarkDirty() { _dirty = true; }
  bool IsDirty() const { return _dirty; }
  // Up to date.
  const Mesh& GetMesh();

  // What a LayoutItem asks for.
  virtual Vector2 PreferredSize() { return GetRect().Size(); }
  // Asked for the points inside the rectangle.
  virtual bool IsHitAt(Vector2 /*screenPoint*/) const { return true; }
  // For the canvas, with the mesh up to date.
  virtual void Draw(DrawList& list, const Affine& localToScreen, Color tint) const;
  const Rect& MeshBounds() const { return _meshBounds; }
  // What the mesh's texture coordinates run over.
  virtual const Sprite* MeshSprite() const { return nullptr; }

  // Whether the pointer lands on its rectangle, however transparent. The graphic on a control's own object
  // catches it regardless.
  bool catchesPointer = false;

 protected:
  // `mesh` is empty.
  virtual void PopulateMesh(Mesh& mesh);
  virtual const Material* MaterialForRendering() { return _material.get(); }

  // Overrides call these.
  virtual void Rebuild();
  void OnEnable() override { GetRect().parts.graphic = this; }
  void OnDisable() override { GetRect().parts.graphic = nullptr; }

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkDirty();
  }

 private:
  Color _color;
  std::shared_ptr<Material> _material;
  bool _dirty = true;
  Mesh _mesh;
  Rect _meshBounds;
  std::vector<const MeshEffect*> _effects;
  // What the mesh was built for.
  Rect _builtRect;
  int _builtRevision = 0;
};

// Changes the mesh of the graphic on its object whenever that is built, while it is enabled.
class MeshEffect : public UiComponent {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;
  // For an effect that adds a picture of its own on top.
  virtual void DrawOver(DrawList&, const Affine& /*localToScreen*/, Color /*tint*/) const {}

  // Has the graphic's mesh built again.
  void MarkDirty() const;

 protected:
  Graphic* GetGraphic() const { return Object().GetComponent<Graphic>(); }

  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }
};

}  // namespace vantorel::engine
