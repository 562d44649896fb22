/*
 * Keeps a cached matrix per transform: setters only mark it stale, along with what lies below, and
 * the first read rebuilds it, pulling the parent's up to date on the way.
 */
#include "engine/scene/transform.h"

#include <utility>

#include "engine/scene/scene_object.h"

namespace vantorel::engine {

void Transform::SetLocalRotation(float degrees) {
  _rotation = degrees;
  Invalidate();
}

void Transform::SetLocalScale(Vector2 scale) {
  _scale = scale;
  Invalidate();
}

void Transform::SetOffset(Vector2 offset) {
  _offset = offset;
  Invalidate();
}

void Transform::SetPosition(Vector2 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::Invalidate() {
  if (_stale) return;
  _stale = true;
  // When no child has refreshed since the last pass, they are all stale already and the walk ends
  // here.
  if (!std::exchange(_freshChildren, false)) return;
  for (SceneObject* child : _object.Children()) child->GetTransform().Invalidate();
}

void Transform::Refresh() const {
  const Vector2 right = _rotation == 0 ? Vector2{1, 0} : DirectionAt(_rotation * DegreesToRadians);
  const Affine local{right * _scale.x, Vector2{-right.y, right.x} * _scale.y, LocalPosition()};
  if (_parent) {
    _localToWorld = _parent->LocalToWorld() * local;
    // Without this, the parent's next change would not reach this transform.
    _parent->_freshChildren = true;
  } else {
    _localToWorld = local;
  }
  _stale = false;
}

}  // namespace vantorel::engine
