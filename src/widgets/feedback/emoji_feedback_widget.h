// A burst of one emoji, picked at random from a positive or a negative set, from the particle system on its
// object. For testers, K plays a positive burst and L a negative one. Main thread only.
#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "widgets/feedback/feedback.h"

namespace vantorel::widgets {

class EmojiFeedbackWidget final : public engine::UiComponent {
 public:
  // Neither is empty.
  std::vector<const engine::Sprite*> positiveEmojis;
  std::vector<const engine::Sprite*> negativeEmojis;
  bool playOnEnable = false;
  Feedback awakeFeedback = Feedback::Positive;

  // A burst that is still showing is cleared first.
  void PlayPositiveFeedback() { Play(positiveEmojis); }
  void PlayNegativeFeedback() { Play(negativeEmojis); }

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void Play(const std::vector<const engine::Sprite*>& emojis);

  engine::ParticleSystem* _particleSystem = nullptr;
};

}  // namespace vantorel::widgets
