/*
 * The public calls, the enable hook and the test keys all lead to Play, which clears a running
 * burst, picks a sprite and starts the system.
 */
#include "widgets/feedback/emoji_feedback_widget.h"

#include "engine/core/random.h"
#include "engine/scene/input.h"

namespace vantorel::widgets {

using namespace engine;

void EmojiFeedbackWidget::Awake() { _particleSystem = Object().GetComponent<ParticleSystem>(); }

void EmojiFeedbackWidget::OnEnable() {
  if (!playOnEnable) return;
  if (awakeFeedback == Feedback::Negative) {
    PlayNegativeFeedback();
  } else {
    PlayPositiveFeedback();
  }
}

void EmojiFeedbackWidget::Update() {
  if (Keyboard::WasPressed(Key::K)) PlayPositiveFeedback();
  if (Keyboard::WasPressed(Key::L)) PlayNegativeFeedback();
}

// With an empty set, the sprite from before stays and the burst still plays.
void EmojiFeedbackWidget::Play(const std::vector<const Sprite*>& emojis) {
  // Particles left over would change their picture in flight along with the new sprite.
  if (_particleSystem->IsPlaying())
    _particleSystem->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  // Every particle of the system shows the same picture.
  if (!emojis.empty()) _particleSystem->sprite = emojis[Random::Range(0, static_cast<int>(emojis.size()))];
  _particleSystem->Play();
}

}  // namespace vantorel::widgets
