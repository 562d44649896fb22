// A tree of objects and the frame that drives their components. The Runtime has two: the game, and the
// system layer above it. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/scene_object.h"

namespace vantorel::engine {

// What a higher layer keeps once for each scene: its tweens, its sprites, its pointer routing. A service
// outlives all of the scene's objects.
class SceneService {
 public:
  virtual ~SceneService() = default;

  // Returns whether the event is used up.
  virtual bool HandleInput(const InputEvent&) { return false; }
  // Presses that are under way will get no release.
  virtual void CancelInput() {}
  // After the routines, before LateUpdate.
  virtual void Update() {}
};

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The parent of all top-level objects.
  SceneObject& Root() const { return *_root; }
  SceneObject& CreateObject(std::string name) { return _root->CreateChild(std::move(name)); }
  SceneObject* Find(std::string_view name) const { return _root->Find(name); }
  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    return _root->GetComponentInChildren<T>(includeInactive);
  }

  // Runs `build` with waking held back, so that it can add components and then fill in their fields.
  // Afterwards all of them get Awake, in the order in which they were added, and then all get OnEnable.
  // Calls nest; the outermost does the waking.
  void Assemble(const std::function<void()>& build);

  // Made on first use, from the scene when it has such a constructor.
  template <std::derived_from<SceneService> T>
  T& Service() {
    static const char key = 0;
    if (SceneService* found = FindService(&key)) return static_cast<T&>(*found);
    if constexpr (std::is_constructible_v<T, Scene&>) {
      return static_cast<T&>(AddService(&key, std::make_unique<T>(*this)));
    } else {
      return static_cast<T&>(AddService(&key, std::make_unique<T>()));
    }
  }

  size_t ObjectCount() const { return _objectCount; }
  size_t RoutineCount() const { return _routines.Count(); }

 private:
  friend class Component;
  friend class Runtime;
  friend class SceneObject;

  struct ServiceEntry {
    const void* key;
    std::unique_ptr<SceneService> service;
  };

  SceneService* FindService(const void* key) const;
  SceneService& AddService(const void* key, std::unique_ptr<SceneService> service);

  void Wake(std::span<Component* const> components);
  void Register(Component& component);
  // An empty list for a walk over the tree, which a callback may begin again before it ends. Handed back,
  // its room is kept, so that walks allocate nothing once warm.
  std::vector<Component*> BorrowList();
  void GiveBack(std::vector<Component*> list);

  void BeginFrame() { _routines.BeginFrame(); }
  bool HandleInput(const InputEvent& event);
  void CancelInput();
  void RunFrame();
  void StartComponents();
  void RunPhase(const std::vector<Component*>& components, void (Component::*step)());
  void DestroyDoomed();
  void Notify(const std::function<void(Component&)>& notice);
  void NotifyPause(bool paused);
  void NotifyQuit();
  // Destroys the top-level objects one by one, the newest first.
  void Clear();

  std::vector<ServiceEntry> _services;
  RoutineRunner _routines;
  size_t _objectCount = 0;
  int _assemblyDepth = 0;
  std::vector<Handle<Component>> _assembled;
  std::vector<Component*> _unstarted;
  std::vector<Component*> _updating;
  std::vector<Component*> _lateUpdating;
  std::vector<Handle<SceneObject>> _doomed;
  std::vector<std::vector<Component*>> _spareLists;
  std::unique_ptr<SceneObject> _root;
};

// A tree of objects that can be made any number of times: a function that builds one copy under the
// parent that it is given, and returns the copy's main component.
template <class T>
class Template {
 public:
  Template() = default;
  template <class Build, class = std::enable_if_t<std::is_invocable_r_v<T&, Build, SceneObject&>>>
  Template(Build build) : _build(std::move(build)) {}

  explicit operator bool() const { return static_cast<bool>(_build); }

  // The copy wakes as a whole, once it is built.
  T& Instantiate(SceneObject& parent) const {
    T* copy = nullptr;
    parent.GetScene().Assemble([&] { copy = &_build(parent); });
    return *copy;
  }

 private:
  std::function<T&(SceneObject&)> _build;
};

}  // namespace vantorel::engine
