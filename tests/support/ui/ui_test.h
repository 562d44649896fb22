// Works the UI as a player would: real input events through the real routing, by object name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ui_queries.h"
#include "support/render/render_test.h"

namespace vantorel::test {

// Each action runs the frames that it needs. One that cannot be done throws, which fails the test.
class UiDriver {
 public:
  // An object, a component of one, or a name. A name is sought in the system layer, then in the game; of
  // several objects that have it, a visible one is preferred.
  struct Target {
    Target(engine::SceneObject& object) : object(object) {}
    Target(const engine::Component& component) : object(component.Object()) {}
    Target(const std::string& name);
    Target(const char* name) : Target(std::string(name)) {}

    engine::SceneObject& object;
  };

  // Installs the real fonts.
  explicit UiDriver(std::function<void()> stepFrame);

  void Tap(Target target) const { Drag(target, {}); }
  // By screen pixels, y up. The pointer rests before it lifts, so nothing glides on.
  void Drag(Target target, engine::Vector2 by) const;
  void PressKey(engine::Key key, bool control = false) const;
  void Type(std::string text) const;

  // Single events, each with one frame.
  void PointerDown(engine::Vector2 point, int id = 0) const;
  void PointerMove(engine::Vector2 point, int id = 0) const;
  void PointerUp(engine::Vector2 point, int id = 0) const;
  void Send(engine::InputEvent event) const;

  static bool CanTap(Target target) { return static_cast<bool>(engine::CheckTap(target.object)); }
  static bool IsShown(Target target) { return engine::IsVisible(target.object); }
  static engine::Vector2 CenterOf(Target target);
  // Of the first label on or below the object, without markup.
  static std::string TextOf(Target target);
  static std::vector<std::string> ShownTexts();

 private:
  std::function<void()> _stepFrame;
};

// Adds the driver to any fixture that derives from EngineTest.
template <class Fixture>
class WithUi : public Fixture, public UiDriver {
 protected:
  WithUi() : UiDriver([this] { this->Step(); }) {}
};

using UiTest = WithUi<EngineTest>;

}  // namespace vantorel::test
