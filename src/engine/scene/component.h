// A piece of behaviour on a scene object. The scene calls its steps on the main thread; an exception that
// escapes one is logged, and the frame goes on.
#pragma once

#include <concepts>
#include <functional>

#include "engine/core/handle.h"
#include "engine/scene/routine_runner.h"

namespace vantorel::engine {

class Scene;
class SceneObject;
class Transform;

class Component : public Tracked {
 public:
  virtual ~Component() = default;

  // These three work from Awake on, and for whoever added the component; not in its constructor.
  SceneObject& Object() const { return *_object; }
  Transform& GetTransform() const { return *_transform; }
  Scene& GetScene() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // True from OnEnable to OnDisable.
  bool IsActiveAndEnabled() const { return _running; }

  // Runs the routine up to its first wait. It is stopped when the object is deactivated or destroyed, but
  // not when the component is only disabled. On an inactive object this logs an error and starts nothing.
  RoutineHandle StartRoutine(Routine routine);
  // Calls `action` after that much game time, as a routine of this component.
  RoutineHandle CallAfter(double seconds, std::function<void()> action);
  void StopAllRoutines();

 protected:
  Component() = default;

  // Once, when the object is first active: inside AddComponent, or at the end of Scene::Assemble.
  virtual void Awake() {}
  // Whenever the component becomes enabled on an active object, and stops being so.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, at the start of the first frame in which it is enabled, before any Update.
  virtual void Start() {}
  // Every frame while it is enabled, in the order in which the components woke.
  virtual void Update() {}
  virtual void LateUpdate() {}
  // Only after Awake. All that is being destroyed with it still exists.
  virtual void OnDestroy() {}

  // For every woken component on an active object.
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Scene;
  friend class SceneObject;

  // Thousands of components only hold data. They are told apart by type, and never visited in a frame.
  template <class T>
  void NoteStepsOf() {
    using Inherited = void (Component::*)();
    // clang-format off
    _hasStart = !requires { { &T::Start } -> std::same_as<Inherited>; };
    _hasUpdate = !requires { { &T::Update } -> std::same_as<Inherited>; };
    _hasLateUpdate = !requires { { &T::LateUpdate } -> std::same_as<Inherited>; };
    // clang-format on
  }

  void Call(void (Component::*step)());
  void WakeIfActive();
  // Brings `_running` in line with the flags of the component and of its object.
  void SyncRunning();

  SceneObject* _object = nullptr;
  Transform* _transform = nullptr;
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _started = false;
  bool _destroyed = false;
  bool _hasRoutines = false;
  bool _hasStart = false;
  bool _hasUpdate = false;
  bool _hasLateUpdate = false;
};

}  // namespace vantorel::engine
