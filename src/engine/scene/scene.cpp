/*
 * Wakes, starts and updates the components of one object tree and frees them at the frame's end.
 * Register files a component under the steps it has, and RunFrame walks those lists along with the
 * routines and services. Callbacks may add components or doom objects on the way, so removal waits
 * for DestroyDoomed, which repeats until no doomed object is left. Input goes to the services.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/log.h"

namespace vantorel::engine {

// `_root` is declared last because the object's constructor already counts itself in
// `_objectCount`, which must exist by then.
Scene::Scene() : _root(new SceneObject(*this, "Root")) {
  _root->_transform = std::make_unique<Transform>(*_root);
}

Scene::~Scene() { Clear(); }

void Scene::Assemble(const std::function<void()>& build) {
  ++_assemblyDepth;
  try {
    build();
  } catch (...) {
    // What was left half built never wakes.
    if (--_assemblyDepth == 0) _assembled.clear();
    throw;
  }
  if (--_assemblyDepth > 0) return;

  // The depth is 0 and `_assembled` is emptied before Wake runs, so an Awake that calls Assemble
  // wakes its own components at once.
  std::vector<Component*> components;
  for (const Handle<Component>& component : std::exchange(_assembled, {})) {
    if (component) components.push_back(component.Get());
  }
  Wake(components);
}

SceneService* Scene::FindService(const void* key) const {
  const auto entry = std::ranges::find(_services, key, &ServiceEntry::key);
  return entry == _services.end() ? nullptr : entry->service.get();
}

SceneService& Scene::AddService(const void* key, std::unique_ptr<SceneService> service) {
  _services.push_back({key, std::move(service)});
  return *_services.back().service;
}

void Scene::Wake(std::span<Component* const> components) {
  if (_assemblyDepth > 0) {
    _assembled.insert(_assembled.end(), components.begin(), components.end());
    return;
  }
  for (Component* component : components) component->WakeIfActive();
  for (Component* component : components) component->SyncRunning();
}

std::vector<Component*> Scene::BorrowList() {
  if (_spareLists.empty()) return {};
  std::vector<Component*> list = std::move(_spareLists.back());
  _spareLists.pop_back();
  return list;
}

void Scene::GiveBack(std::vector<Component*> list) {
  list.clear();
  _spareLists.push_back(std::move(list));
}

void Scene::Register(Component& component) {
  // A component with none of these steps counts as started. One with only Update still passes
  // through `_unstarted`: registered during an Update, it is reached by the same loop but skipped,
  // and gets its first Update no earlier than the next frame.
  component._started = !component._hasStart && !component._hasUpdate && !component._hasLateUpdate;
  if (!component._started) _unstarted.push_back(&component);
  if (component._hasUpdate) _updating.push_back(&component);
  if (component._hasLateUpdate) _lateUpdating.push_back(&component);
}

// Every loop over components or services below goes by index, because a callback may add more of them.
// None is removed before the frame's end.

bool Scene::HandleInput(const InputEvent& event) {
  bool used = false;
  for (size_t i = 0; i < _services.size() && !used; ++i) {
    Guarded("an input handler", [&] { used = _services[i].service->HandleInput(event); });
  }
  return used;
}

void Scene::CancelInput() {
  for (size_t i = 0; i < _services.size(); ++i) {
    Guarded("an input handler", [&] { _services[i].service->CancelInput(); });
  }
}

void Scene::RunFrame() {
  StartComponents();
  RunPhase(_updating, &Component::Update);
  _routines.Resume();
  for (size_t i = 0; i < _services.size(); ++i) {
    Guarded("a scene service", [&] { _services[i].service->Update(); });
  }
  RunPhase(_lateUpdating, &Component::LateUpdate);
  DestroyDoomed();
  // DestroyDoomed sweeps only when something was doomed, so in other frames the ended routines are
  // freed here.
  _routines.Sweep();
}

void Scene::StartComponents() {
  for (size_t i = 0; i < _unstarted.size(); ++i) {
    Component& component = *_unstarted[i];
    // A component that is not running stays in the list and is tried again next frame.
    if (!component._running) continue;
    component._started = true;
    component.Call(&Component::Start);
  }
  std::erase_if(_unstarted, [](const Component* component) { return component->_started; });
}

void Scene::RunPhase(const std::vector<Component*>& components, void (Component::*step)()) {
  for (size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (component._running && component._started) component.Call(step);
  }
}

void Scene::DestroyDoomed() {
  // Callbacks and destructors may doom further objects, hence the outer loop. `dismantled` frees
  // its objects at the end of each round, after the lists and routines have let go of them.
  while (!_doomed.empty()) {
    std::vector<std::unique_ptr<SceneObject>> dismantled;
    for (size_t i = 0; i < _doomed.size(); ++i) {
      // Null when it went with an ancestor.
      if (SceneObject* object = _doomed[i].Get()) {
        object->Dismantle();
        // Dismantle took the object from its parent, so this is now the sole owner. A child doomed
        // before its parent is therefore not freed again with the parent.
        dismantled.emplace_back(object);
      }
    }
    _doomed.clear();
    for (auto* list : {&_unstarted, &_updating, &_lateUpdating}) {
      std::erase_if(*list, [](const Component* component) { return component->_destroyed; });
    }
    // A routine's locals are freed while its owner still exists.
    _routines.Sweep();
  }
}

void Scene::Notify(const std::function<void(Component&)>& notice) {
  for (Component* component : _root->ComponentsBelow(false)) {
    if (component->_awake) Guarded(component->Object().Name(), [&] { notice(*component); });
  }
}

void Scene::NotifyPause(bool paused) {
  if (paused) Notify([](Component& component) { component.OnApplicationFocus(false); });
  Notify([paused](Component& component) { component.OnApplicationPause(paused); });
  if (!paused) Notify([](Component& component) { component.OnApplicationFocus(true); });
}

void Scene::NotifyQuit() {
  Notify([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::Clear() {
  // OnDestroy may create new top-level objects, so the children are read afresh each time.
  while (!_root->Children().empty()) {
    _root->Children().back()->Destroy();
    DestroyDoomed();
  }
}

}  // namespace vantorel::engine
