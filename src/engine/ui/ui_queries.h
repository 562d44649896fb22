// What the player could see and tap at this moment, for playtest, the tests and the keyboard. They take
// both of the Runtime's scenes into account. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace vantorel::engine {

class Text;

struct TapCheck {
  enum class Result { Reaches, Hidden, Disabled, Covered, Paused, Untouchable };

  Result result = Result::Reaches;
  // The object's centre, as a screen point.
  Vector2 point{};
  // What is in the way, when it is covered.
  const SceneObject* cover = nullptr;

  explicit operator bool() const { return result == Result::Reaches; }
  // Goes on from the object's name: "is hidden", "is covered by \"Backdrop\"".
  std::string Reason() const;
};

// Whether the object is active, on a canvas, not faded out or shrunk to nothing, and at least partly within
// the screen and its clips. It may still lie behind something.
bool IsVisible(const SceneObject& object);

// Whether a tap on the object's centre would reach it, or something below it in the tree.
TapCheck CheckTap(const SceneObject& object);

// The game's, then the system layer's, each in the order of its tree.
std::vector<SceneObject*> TappableObjects();
std::vector<Text*> VisibleTexts();

}  // namespace vantorel::engine
