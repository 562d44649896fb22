// The transform of a UI object: a rectangle that is anchored in its parent's. Lengths are layout units
// (pixels of a 1920 x 1080 screen); anchors and the pivot are shares of a rectangle, from its lower-left
// corner. The object's world position is the screen point of its pivot. Main thread only.
#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace vantorel::engine {

class CanvasGroup;
class ClipRect;
class Control;
class Graphic;
class LayoutGroup;
class LayoutItem;

class RectTransform final : public Transform {
 public:
  // The object's enabled UI components. They enter themselves, which spares each frame the search.
  struct Parts {
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    ClipRect* clip = nullptr;
    Control* control = nullptr;
    LayoutGroup* layout = nullptr;
    LayoutItem* layoutItem = nullptr;
  };

  using Transform::Transform;

  // Null when the object was not made by CreateChild<RectTransform>.
  static RectTransform* Find(const SceneObject& object);
  // Throws in that case.
  static RectTransform& Of(const SceneObject& object);

  // Where the two differ on an axis, the rectangle stretches with its parent.
  Vector2 AnchorMin() const { return _anchorMin; }
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vector2 min, Vector2 max);
  void SetAnchors(Vector2 both) { SetAnchors(both, both); }
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot) { Change(_pivot, pivot); }

  // The pivot's distance from its place between the anchors.
  Vector2 AnchoredPosition() const { return Offset(); }
  void SetAnchoredPosition(Vector2 position);
  // How much larger the rectangle is than the area between the anchors.
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 sizeDelta) { Change(_sizeDelta, sizeDelta); }

  Vector2 Size() const { return AnchoredSize() + _sizeDelta; }
  void SetSize(Vector2 size) { SetSizeDelta(size - AnchoredSize()); }
  // Around the pivot, which is the origin.
  Rect LocalRect() const;

  // The box around the rectangle, in screen points.
  Rect ScreenBounds() const;
  Vector2 ScreenCenter() const { return TransformPoint(LocalRect().Center()); }
  // Nothing while the object is scaled to zero.
  std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;

  Parts parts;

 private:
  Vector2 Anchor() const override;
  void OnParentChanged() override;

  Vector2 AnchoredSize() const;
  void Change(Vector2& field, Vector2 value);

  const RectTransform* _parentRect = nullptr;
  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100, 100};
};

// A component of an object that has a RectTransform.
class UiComponent : public Component {
 public:
  RectTransform& GetRect() const {
    if (!_rect) _rect = &RectTransform::Of(Object());
    return *_rect;
  }

 private:
  mutable RectTransform* _rect = nullptr;
};

// The axis-aligned box around `rect` once it is mapped.
Rect MapBounds(const Affine& map, const Rect& rect);

}  // namespace vantorel::engine
