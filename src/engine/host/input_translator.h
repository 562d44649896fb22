// Turns SDL's events into the engine's.
#pragma once

#include <optional>
#include <vector>

#include <SDL_events.h>

#include "engine/scene/input.h"

namespace vantorel::engine {

class InputTranslator {
 public:
  // Nothing for an event that is no input, or input that the engine has no use for. `windowSize` is in the
  // window's points, which a dense display turns into more of the Screen's pixels.
  std::optional<InputEvent> Translate(const SDL_Event& event, Vector2 windowSize);

 private:
  PointerInput Mouse(PointerInput::Phase phase, Vector2 share);
  PointerInput Finger(PointerInput::Phase phase, const SDL_TouchFingerEvent& event);

  Vector2 _mouse{};
  // The finger that holds each pointer id from 1 on.
  std::vector<std::optional<SDL_FingerID>> _fingers;
};

}  // namespace vantorel::engine
