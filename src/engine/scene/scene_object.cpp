/*
 * Maintains the object tree and tells components when their activity changes. Parents own children
 * through plain pointers, and Link moves an object between parents. Activity is stored as the
 * object's own flag and as the combined result up to the root, which RefreshActivity recomputes
 * before it calls components. Destroy only queues an object; at the frame's end the scene calls
 * Dismantle, which runs the last callbacks and detaches the object but leaves freeing to the
 * caller.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"

namespace vantorel::engine {

SceneObject::SceneObject(Scene& scene, std::string name) : _scene(scene), _name(std::move(name)) {
  ++_scene._objectCount;
}

SceneObject::~SceneObject() {
  // Last made, first freed, so that a destructor can rely on what was there before its constructor.
  while (!_children.empty()) {
    const std::unique_ptr<SceneObject> child(_children.back());
    _children.pop_back();
  }
  while (!_components.empty()) {
    const std::unique_ptr<Component> component = std::move(_components.back());
    _components.pop_back();
  }
  --_scene._objectCount;
}

namespace {

// An object is a child once. Children made last tend to go first, so the search starts at the end.
void RemoveChild(std::vector<SceneObject*>& children, const SceneObject* child) {
  const auto found = std::ranges::find(children.rbegin(), children.rend(), child);
  // With children a, b, c and child b, std::next(found) stands at a, and its base() is the forward
  // iterator to b.
  if (found != children.rend()) children.erase(std::next(found).base());
}

}  // namespace

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->_activeInHierarchy = _activeInHierarchy;
  child->Link(*this);
  return *child.release();
}

void SceneObject::Link(SceneObject& parent) {
  if (_parent) RemoveChild(_parent->_children, this);
  _parent = &parent;
  parent._children.push_back(this);
  _transform->_parent = parent._transform.get();
  _transform->Invalidate();
  _transform->OnParentChanged();
}

void SceneObject::SetParent(SceneObject& parent, bool keepWorldPlace) {
  if (&parent._scene != &_scene || parent.IsSelfOrDescendantOf(*this)) {
    throw std::invalid_argument("\"" + parent._name + "\" cannot be the parent of \"" + _name + "\".");
  }
  // Read before Link, which changes the parent that these world values depend on.
  const Vector2 position = _transform->Position();
  const float rotation = _transform->Rotation();
  const Vector2 scale = _transform->WorldScale();
  Link(parent);
  if (keepWorldPlace) {
    _transform->SetPosition(position);
    _transform->SetRotation(rotation);
    const Vector2 parentScale = parent._transform->WorldScale();
    // A world scale of (6, 4) under a parent scaled (2, 2) gives the local scale (3, 2). If the
    // parent's scale has a zero there is no such quotient, and the local scale stays.
    if (parentScale.x != 0 && parentScale.y != 0) _transform->SetLocalScale(scale / parentScale);
  }
  RefreshActivity();
}

bool SceneObject::IsSelfOrDescendantOf(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsSelfOrDescendantOf(ancestor));
}

int SceneObject::SiblingIndex() const {
  if (!_parent) return 0;
  return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  RemoveChild(siblings, this);
  // The index counts without this object: in a, b, c, moving a to 5 clamps to 2 among b, c and
  // gives b, c, a.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

SceneObject* SceneObject::Find(std::string_view name) const {
  for (SceneObject* child : _children) {
    if (child->_name == name) return child;
    if (SceneObject* found = child->Find(name)) return found;
  }
  return nullptr;
}

void SceneObject::SetActive(bool active) {
  _active = active;
  RefreshActivity();
}

void SceneObject::Destroy() {
  // The root has no parent and is never queued; a second call adds no second entry.
  if (_parent && !std::exchange(_doomed, true)) _scene._doomed.emplace_back(this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component* added = component.get();
  // Set before Wake, whose callbacks may use them; the component's constructor ran without them.
  added->_object = this;
  added->_transform = _transform.get();
  _components.push_back(std::move(component));
  _scene.Wake({&added, 1});
}

std::vector<Component*> SceneObject::ComponentsBelow(bool includeInactive) const {
  std::vector<Component*> components;
  CollectComponents(includeInactive, components);
  return components;
}

void SceneObject::CollectComponents(bool includeInactive, std::vector<Component*>& components) const {
  for (const auto& component : _components) components.push_back(component.get());
  for (const SceneObject* child : _children) {
    // Only the children's flags are tested, so a walk begun at an inactive object still lists its
    // own components.
    if (includeInactive || child->_active) child->CollectComponents(includeInactive, components);
  }
}

void SceneObject::RefreshActivity() {
  // All flags are set before any component hears of it, since a callback may change the tree again.
  std::vector<Component*> affected = _scene.BorrowList();
  PropagateActivity(affected);
  if (_activeInHierarchy) {
    _scene.Wake(affected);
  } else {
    for (Component* component : affected) {
      component->StopAllRoutines();
      component->SyncRunning();
    }
  }
  _scene.GiveBack(std::move(affected));
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
  const bool active = _active && (!_parent || _parent->_activeInHierarchy);
  // Where the result is unchanged, nothing below can change either: a child switched off by its
  // own flag ends the walk when its parent is activated.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  for (const auto& component : _components) affected.push_back(component.get());
  for (SceneObject* child : _children) child->PropagateActivity(affected);
}

void SceneObject::Dismantle() {
  std::vector<Component*> components = _scene.BorrowList();
  CollectComponents(true, components);
  for (Component* component : components) component->_destroyed = true;
  // Stops the routines before any OnDestroy. The components were collected beforehand, since
  // callbacks may change the tree.
  SetActive(false);
  for (Component* component : components) {
    if (component->_awake) component->Call(&Component::OnDestroy);
  }
  _scene.GiveBack(std::move(components));
  RemoveChild(_parent->_children, this);
  EndLifetimes();
}

// Ends lifetimes throughout the subtree before anything is freed, so handles read null while the
// memory is still there. Marking and stopping are repeated here for components that callbacks
// added, and routines they started, since Dismantle began.
void SceneObject::EndLifetimes() {
  _doomed = true;
  EndLifetime();
  for (const auto& component : _components) {
    component->_destroyed = true;
    component->StopAllRoutines();
    component->EndLifetime();
  }
  for (SceneObject* child : _children) child->EndLifetimes();
}

}  // namespace vantorel::engine
