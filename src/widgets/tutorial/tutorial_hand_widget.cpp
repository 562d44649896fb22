/*
 * Enabling resets the images, then builds the gesture and plays it without end; disabling kills
 * it. LateUpdate puts the ring where the hand is, so a gesture has to move only the hand. The
 * static helpers are the tweens that gestures chain, each with its ease.
 */
#include "widgets/tutorial/tutorial_hand_widget.h"

#include "widgets/utilities.h"

namespace vantorel::widgets {

using namespace engine;

void TutorialHandWidget::LateUpdate() {
  if (tapImage) tapImage->GetTransform().SetLocalPosition(handImage->GetTransform().LocalPosition());
}

void TutorialHandWidget::Reset(Image& image, bool toOrigin, std::optional<float> alpha) {
  image.GetTransform().SetLocalScale(1);
  if (toOrigin) image.GetTransform().SetLocalPosition({});
  // Without an alpha the image keeps the one it has.
  if (alpha) image.SetAlpha(*alpha);
}

Tween TutorialHandWidget::Fade(Image& image, float alpha, float seconds, Ease ease) {
  return Utilities::DOColorAlpha(image, alpha, seconds).SetEase(ease);
}

Tween TutorialHandWidget::Scale(Image& image, float scale, float seconds, Ease ease) {
  return Tween::Scale(image.GetTransform(), scale, seconds).SetEase(ease);
}

Tween TutorialHandWidget::Move(Image& image, Vector2 to, float seconds, Ease ease) {
  return Tween::Move(image.GetTransform(), to, seconds).SetEase(ease);
}

void TutorialSequenceWidget::OnEnable() {
  // A killed pass leaves the images part-way, so they are put back before a new one starts.
  ResetImages();
  _tutorialSequence = BuildSequence().SetLoops(Tween::Forever).Play(*this);
}

void TutorialSequenceWidget::OnDisable() {
  _tutorialSequence.Kill();
  _tutorialSequence = {};
}

}  // namespace vantorel::widgets
