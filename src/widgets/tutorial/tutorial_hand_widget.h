// What the tutorial hands share. A hand shows a gesture over and over while its object is enabled, with a
// ring under its fingertip that flashes on a press. Both images are children of the widget, whose origin is
// where the gesture starts; positions are layout units in the widget, and times seconds of game time. Main
// thread only.
#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace vantorel::widgets {

class TutorialHandWidget : public engine::UiComponent {
 public:
  engine::Image* handImage = nullptr;
  // The ring under the fingertip.
  engine::Image* tapImage = nullptr;

 protected:
  // The ring follows the hand, after whatever moved the hand in this frame.
  void LateUpdate() override;

  // At scale 1 and, where given, at the widget's origin and at an alpha.
  static void Reset(engine::Image& image, bool toOrigin, std::optional<float> alpha);

  // The steps that the gestures are made of.
  static engine::Tween Fade(engine::Image& image, float alpha, float seconds,
                            engine::Ease ease = engine::Ease::OutQuad);
  static engine::Tween Scale(engine::Image& image, float scale, float seconds,
                             engine::Ease ease = engine::Ease::OutQuad);
  static engine::Tween Move(engine::Image& image, engine::Vector2 to, float seconds,
                            engine::Ease ease = engine::Ease::OutQuad);
};

// A hand whose gesture is one looping sequence of tweens, built afresh each time the object is enabled.
class TutorialSequenceWidget : public TutorialHandWidget {
 protected:
  // Puts the images in their start state.
  virtual void ResetImages() = 0;
  // One pass of the gesture.
  virtual engine::Tween BuildSequence() = 0;

  void OnEnable() override;
  // The sequence stops where it is, and is forgotten.
  void OnDisable() override;

 private:
  engine::TweenHandle _tutorialSequence;
};

}  // namespace vantorel::widgets
