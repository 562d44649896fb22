// A named node of the scene's tree, which carries a transform and components. Main thread only.
//
// An object owns its children and its components. A plain pointer to one is fine inside a tree that is
// built and destroyed as a whole; anything else keeps a Handle.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace vantorel::engine {

class SceneObject final : public Tracked {
 public:
  ~SceneObject();

  Scene& GetScene() const { return _scene; }
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  Transform& GetTransform() const { return *_transform; }

  // A new last child, active, at this object's origin.
  template <std::derived_from<Transform> TransformType = Transform>
  SceneObject& CreateChild(std::string name) {
    std::unique_ptr<SceneObject> child(new SceneObject(_scene, std::move(name)));
    child->_transform = std::make_unique<TransformType>(*child);
    return Adopt(std::move(child));
  }

  // Null only for the scene's root.
  SceneObject* Parent() const { return _parent; }
  // Becomes the last child of `parent`, which is in the same scene and not below this object.
  void SetParent(SceneObject& parent, bool keepWorldPlace = false);
  const std::vector<SceneObject*>& Children() const { return _children; }
  bool IsSelfOrDescendantOf(const SceneObject& ancestor) const;
  int SiblingIndex() const;
  // An index past either end means that end.
  void SetSiblingIndex(int index);
  // The first object of that name below this one, depth first, active or not.
  SceneObject* Find(std::string_view name) const;

  bool IsActive() const { return _active; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Destroys the object and all below it at the end of the frame; until then they work as before.
  void Destroy();
  bool IsBeingDestroyed() const { return _doomed; }

  template <std::derived_from<Component> T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    static_cast<Component&>(added).NoteStepsOf<T>();
    Attach(std::move(component));
    return added;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // In the lookups, T is a component class or any interface that one implements.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? *found : AddComponent<T>();
  }

  // On this object or the nearest above it.
  template <class T>
  T* GetComponentInParent() const {
    T* found = GetComponent<T>();
    return found || !_parent ? found : _parent->GetComponentInParent<T>();
  }

  // On this object and below it, depth first.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Component* component : ComponentsBelow(includeInactive)) {
      if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    const std::vector<T*> found = GetComponentsInChildren<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
  }

 private:
  friend class Scene;

  SceneObject(Scene& scene, std::string name);

  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  void Link(SceneObject& parent);
  void Attach(std::unique_ptr<Component> component);
  std::vector<Component*> ComponentsBelow(bool includeInactive) const;
  void CollectComponents(bool includeInactive, std::vector<Component*>& components) const;
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& affected);
  // Runs the last steps of the components here and below, and takes the object out of the tree.
  void Dismantle();
  void EndLifetimes();

  Scene& _scene;
  std::string _name;
  SceneObject* _parent = nullptr;
  // Owned.
  std::vector<SceneObject*> _children;
  std::unique_ptr<Transform> _transform;
  std::vector<std::unique_ptr<Component>> _components;
  bool _active = true;
  bool _activeInHierarchy = true;
  bool _doomed = false;
};

}  // namespace vantorel::engine
