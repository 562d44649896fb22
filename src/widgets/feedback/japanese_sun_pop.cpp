/*
 * PlayPop shrinks the object, makes its canvas group opaque and notes the time; Update then
 * derives the scale from the time elapsed. The rays turn in each update, whether or not a pop is
 * running.
 */
#include "widgets/feedback/japanese_sun_pop.h"

#include "engine/core/time.h"

namespace vantorel::widgets {

using namespace engine;

void JapaneseSunPop::PlayPop() {
  GetTransform().SetLocalScale(HiddenScale);
  parentCanvasGroup->alpha = 1;
  _isPopAnimationActive = true;
  _popAnimationStartTime = Time::GameTime();
}

void JapaneseSunPop::Awake() {
  // Without a length, scale and opacity stay as they were set.
  if (popDuration <= 0) return;
  GetTransform().SetLocalScale(HiddenScale);
  parentCanvasGroup->alpha = 0;
}

void JapaneseSunPop::OnEnable() {
  if (playPopOnEnable) PlayPop();
}

void JapaneseSunPop::Update() {
  if (_isPopAnimationActive) {
    const auto elapsed = static_cast<float>(Time::GameTime() - _popAnimationStartTime);
    // Without a length, it is at full size at once.
    const float share = popDuration > 0 ? elapsed / popDuration : 1;
    // Halfway through, the scale is 0.01 + 0.99 * 0.5 = 0.505. The clamp stops a late frame from
    // overshooting full size.
    GetTransform().SetLocalScale(HiddenScale + (1 - HiddenScale) * Clamp01(share));
    if (share >= 1) _isPopAnimationActive = false;
  }
  const float turn = turnSpeed * Time::DeltaTime();
  for (size_t i = 0; i < sunImages.size(); ++i) {
    Transform& sun = sunImages[i]->GetTransform();
    sun.SetLocalRotation(sun.LocalRotation() + (i % 2 == 0 ? turn : -turn));
  }
}

}  // namespace vantorel::widgets
