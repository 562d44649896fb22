/*
 * Finds objects by name and sends input to the current runtime, running a frame after each event.
 * Drag, PressKey, Type and the pointer methods all go through Send, so a test sees the effect of
 * one event before the next is sent.
 */
#include "support/ui/ui_test.h"

#include <stdexcept>

#include "engine/ui/text.h"

namespace vantorel::test {

using namespace engine;

namespace {

constexpr int DragFrames = 4;
constexpr int RestFrames = 20;

void FindNamed(SceneObject& object, const std::string& name, SceneObject*& best) {
  // The first match stays, unless it is hidden and a later one is visible.
  if (object.Name() == name && (!best || (!IsVisible(*best) && IsVisible(object)))) best = &object;
  for (SceneObject* child : object.Children()) FindNamed(*child, name, best);
}

SceneObject& Named(const std::string& name) {
  SceneObject* best = nullptr;
  // Both searches share `best`, so a visible object in the game still wins over a hidden one in
  // the system layer.
  FindNamed(Runtime::Current().SystemLayer().Root(), name, best);
  FindNamed(Runtime::Current().Game().Root(), name, best);
  if (!best) throw std::runtime_error("There is no object \"" + name + "\".");
  return *best;
}

}  // namespace

UiDriver::Target::Target(const std::string& name) : object(Named(name)) {}

UiDriver::UiDriver(std::function<void()> stepFrame) : _stepFrame(std::move(stepFrame)) {
  InstallSdlRasteriser();
}

void UiDriver::Drag(Target target, Vector2 by) const {
  // Checked before any event goes out, so a target that cannot be tapped throws without leaving a
  // pointer down.
  const TapCheck check = CheckTap(target.object);
  if (!check) throw std::runtime_error("\"" + target.object.Name() + "\" " + check.Reason() + ".");
  PointerDown(check.point);
  // A drag by 100 pixels is at 25, 50, 75 and 100 in the first four frames, and the rest frames
  // follow. With no distance the loop is skipped, and a tap is one frame down and one up.
  for (int frame = 1; by != Vector2{} && frame <= DragFrames + RestFrames; ++frame) {
    PointerMove(Lerp(check.point, check.point + by, static_cast<float>(frame) / DragFrames));
  }
  PointerUp(check.point + by);
}

void UiDriver::PressKey(Key key, bool control) const {
  // Down and up are separate events, so the key is held for one frame.
  for (const bool down : {true, false}) Send(KeyInput{.key = key, .down = down, .control = control});
}

void UiDriver::Type(std::string text) const { Send(TextInput{std::move(text)}); }

void UiDriver::PointerDown(Vector2 point, int id) const {
  Send(PointerInput{PointerInput::Phase::Down, id, point});
}
void UiDriver::PointerMove(Vector2 point, int id) const {
  Send(PointerInput{PointerInput::Phase::Move, id, point});
}
void UiDriver::PointerUp(Vector2 point, int id) const {
  Send(PointerInput{PointerInput::Phase::Up, id, point});
}

void UiDriver::Send(InputEvent event) const {
  Runtime::Current().Send(std::move(event));
  _stepFrame();
}

Vector2 UiDriver::CenterOf(Target target) { return RectTransform::Of(target.object).ScreenCenter(); }

std::string UiDriver::TextOf(Target target) {
  // Disabled labels are passed over; if no enabled one is left, this throws rather than returning
  // an empty text.
  for (const Text* text : target.object.GetComponentsInChildren<Text>()) {
    if (text->IsEnabled()) return text->PlainText();
  }
  throw std::runtime_error("\"" + target.object.Name() + "\" has no label.");
}

std::vector<std::string> UiDriver::ShownTexts() {
  std::vector<std::string> shown;
  for (const Text* text : VisibleTexts()) shown.push_back(text->PlainText());
  return shown;
}

}  // namespace vantorel::test
