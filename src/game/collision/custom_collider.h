#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "game/namespaces.h"

namespace voravelle {

class CircleCollider;
class CustomCollider;

// What the collision system reads of a collider in its frame step. It keeps one for each collider that it
// lists, side by side in the list's order, and the collider's setters write through to it.
struct ColliderState {
  CircleCollider* collider;
  engine::Vector2 position;
  float radius;
  int layer;
  bool isEnabled;
  bool isRegistered;
};

// How a collider's owner hears of contacts; `main` is its own collider. A listener may move, disable,
// re-layer, destroy and create colliders.
class ICollisionListener {
 public:
  virtual ~ICollisionListener() = default;

  // The system remembers nothing between frames, so it raises only OnCollision: in every frame of an
  // overlap, and possibly more than once.
  virtual void OnCollisionEnter(CustomCollider& /*main*/, CustomCollider& /*other*/) {}
  virtual void OnCollision(CustomCollider& /*main*/, CustomCollider& /*other*/) {}
  virtual void OnCollisionExit(CustomCollider& /*main*/, CustomCollider& /*other*/) {}
};

// What all colliders share. Main thread only.
class CustomCollider {
 public:
  CustomCollider(const CustomCollider&) = delete;
  CustomCollider& operator=(const CustomCollider&) = delete;
  virtual ~CustomCollider() = default;

  virtual engine::Bounds GetAABB() const = 0;

  engine::Vector2 Position() const { return _position; }
  void SetPosition(engine::Vector2 position) {
    _position = position;
    if (_states) State().position = position;
  }
  // Colliders on the same layer never touch.
  int Layer() const { return _layer; }
  void SetLayer(int layer) {
    _layer = layer;
    if (_states) State().layer = layer;
  }
  // A trigger looks for no contacts of its own; it is only found by others.
  bool IsTrigger() const { return _isTrigger; }
  // A disabled collider has no contacts, but rays still hit it.
  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool enabled) {
    _isEnabled = enabled;
    if (_states) State().isEnabled = enabled;
  }
  // Null once destroyed.
  ICollisionListener* CollisionListener() const { return _listener; }

  // Must be called before the listener goes. Until the grid is next rebuilt, others can still find the
  // collider.
  void Destroy();

  void CollisionOccured(CustomCollider& other) {
    if (_listener) _listener->OnCollision(*this, other);
  }

 protected:
  CustomCollider(engine::Vector2 position, bool isTrigger, ICollisionListener* listener)
      : _listener(listener), _position(position), _isTrigger(isTrigger) {}

 private:
  friend class CollisionSystem;

  ColliderState& State() const { return (*_states)[_stateIndex]; }

  ICollisionListener* _listener;
  engine::Vector2 _position;
  int _layer = 0;
  bool _isTrigger;
  bool _isEnabled = true;
  bool _isRegistered = false;
  // The system's states while it lists the collider, else null.
  std::vector<ColliderState>* _states = nullptr;
  uint32_t _stateIndex = 0;
};

}  // namespace voravelle
