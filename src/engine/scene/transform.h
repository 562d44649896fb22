#pragma once

#include "engine/core/math.h"

namespace vantorel::engine {

class SceneObject;

// Where an object stands, relative to its parent. Angles are degrees, counter-clockwise. A transform
// lives exactly as long as its object.
class Transform {
 public:
  explicit Transform(SceneObject& object) : _object(object) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  virtual ~Transform() = default;

  SceneObject& Object() const { return _object; }
  Transform* Parent() const { return _parent; }

  Vector2 LocalPosition() const { return Anchor() + _offset; }
  void SetLocalPosition(Vector2 position) { SetOffset(position - Anchor()); }
  float LocalRotation() const { return _rotation; }
  void SetLocalRotation(float degrees);
  Vector2 LocalScale() const { return _scale; }
  void SetLocalScale(Vector2 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

  // In the world.
  Vector2 Position() const { return LocalToWorld().origin; }
  void SetPosition(Vector2 position);
  float Rotation() const { return _rotation + (_parent ? _parent->Rotation() : 0); }
  void SetRotation(float degrees) { SetLocalRotation(degrees - (_parent ? _parent->Rotation() : 0)); }
  // The product of the scales from the root down.
  Vector2 WorldScale() const { return _parent ? _scale * _parent->WorldScale() : _scale; }

  const Affine& LocalToWorld() const {
    if (_stale) Refresh();
    return _localToWorld;
  }
  Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().MapPoint(local); }
  Vector2 InverseTransformPoint(Vector2 world) const { return LocalToWorld().UnmapPoint(world); }

 protected:
  // The point in the parent that the offset is measured from. A subclass that moves it calls Invalidate.
  virtual Vector2 Anchor() const { return {}; }
  Vector2 Offset() const { return _offset; }
  void SetOffset(Vector2 offset);

  // Has this transform and all below it work out their place again.
  void Invalidate();
  virtual void OnParentChanged() {}

 private:
  friend class SceneObject;

  void Refresh() const;

  SceneObject& _object;
  Transform* _parent = nullptr;
  Vector2 _offset{};
  Vector2 _scale{1, 1};
  float _rotation = 0;
  // When a transform is stale, so are all below it.
  mutable bool _stale = true;
  // Whether a child may have worked out its place since the children were last made stale: until one
  // has, invalidating need not visit them.
  mutable bool _freshChildren = false;
  mutable Affine _localToWorld;
};

}  // namespace vantorel::engine
