/*
 * Works out a rectangle from its anchors, pivot and size delta. The size is the anchored share of
 * the parent's size plus the delta, so it is computed on demand, up the chain of parents, and not
 * stored. When the parent has no RectTransform, the anchors have no effect.
 */
#include "engine/ui/rect_transform.h"

#include <stdexcept>
#include <utility>

#include <glm/common.hpp>

namespace vantorel::engine {

RectTransform* RectTransform::Find(const SceneObject& object) {
  return dynamic_cast<RectTransform*>(&object.GetTransform());
}

RectTransform& RectTransform::Of(const SceneObject& object) {
  if (RectTransform* rect = Find(object)) return *rect;
  throw std::logic_error("\"" + object.Name() + "\" has no RectTransform.");
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Change(_anchorMin, min);
  Change(_anchorMax, max);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  if (position != Offset()) SetOffset(position);
}

Rect RectTransform::LocalRect() const {
  const Vector2 size = Size();
  // Puts the pivot on the origin: 100 x 40 with pivot (0.5, 0) spans -50 to 50 across and 0 to 40
  // upwards.
  return Rect::FromSize(-_pivot * size, size);
}

Rect RectTransform::ScreenBounds() const { return MapBounds(LocalToWorld(), LocalRect()); }

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const {
  if (LocalToWorld().Determinant() == 0) return std::nullopt;
  return InverseTransformPoint(screenPoint);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  const std::optional<Vector2> local = ScreenToLocal(screenPoint);
  return local && LocalRect().Contains(*local);
}

Vector2 RectTransform::Anchor() const {
  if (!_parentRect) return {};
  const Rect parent = _parentRect->LocalRect();
  return parent.min + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::OnParentChanged() { _parentRect = dynamic_cast<const RectTransform*>(Parent()); }

Vector2 RectTransform::AnchoredSize() const {
  if (!_parentRect || _anchorMin == _anchorMax) return {};
  return _parentRect->Size() * (_anchorMax - _anchorMin);
}

void RectTransform::Change(Vector2& field, Vector2 value) {
  // Setting an equal value again, as a layout group does when it rebuilds unchanged children,
  // invalidates nothing.
  if (std::exchange(field, value) != value) Invalidate();
}

Rect MapBounds(const Affine& map, const Rect& rect) {
  const Vector2 center = map.MapPoint(rect.Center());
  // Absolute values make the box hold at any rotation: a 100 x 100 square turned by 45 degrees
  // gets extents of about 71.
  const Vector2 extents = (glm::abs(map.xAxis * rect.Width()) + glm::abs(map.yAxis * rect.Height())) * 0.5f;
  return {center - extents, center + extents};
}

}  // namespace vantorel::engine
