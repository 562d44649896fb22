// The base of buttons, toggles and text fields: whether the player may use it, and how it shows that. It is
// hit through the graphics on and below its object, and runs on unscaled time. Main thread only.
#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/ui/input_handlers.h"
#include "engine/ui/rect_transform.h"

namespace vantorel::engine {

class Image;
class Sprite;

// Selected is having the keyboard's focus.
enum class ControlState { Normal, Highlighted, Pressed, Selected, Disabled };

template <class T>
struct PerControlState {
  T normal{};
  T highlighted{};
  T pressed{};
  T selected{};
  T disabled{};

  const T& operator[](ControlState state) const {
    return *std::array{&normal, &highlighted, &pressed, &selected, &disabled}[static_cast<size_t>(state)];
  }
};

// Applied to all that is drawn on and below a control. Its transform and its hit area stay as they are.
struct ControlLook {
  Color tint;
  float scale = 1;
};

class Control : public UiComponent, public PointerHandler {
 public:
  // The control's own flag.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // Whether it is enabled and interactable, and no canvas group forbids it.
  bool CanInteract() const;

  ControlState State() const { return _state; }
  const ControlLook& CurrentLook() const { return _look; }

  // Only the control's own flag gives the disabled look: a group that is not interactable while it fades
  // in does not grey its buttons.
  PerControlState<ControlLook> looks{.highlighted = {.scale = 1.03f},
                                     .pressed = {Color::Rgb(0xDADADA), 0.95f},
                                     .disabled = {Color::Rgb(0xC8C8C8, 0.6f)}};
  // For subclasses that show their state by swapping the sprite of an image.
  Image* targetImage = nullptr;
  PerControlState<const Sprite*> stateSprites;

 protected:
  // Heads for the state's entry in `looks`. An override that does not call this replaces that altogether.
  virtual void OnStateChanged(ControlState state, bool instant);
  void RefreshState();

  // Overrides call these.
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnHoverChanged(bool hovered) override;

 private:
  ControlState FindState() const;

  bool _interactable = true;
  bool _isHovered = false;
  int _pressCount = 0;
  ControlState _state = ControlState::Normal;
  ControlLook _look;
  ControlLook _targetLook;
};

}  // namespace vantorel::engine
