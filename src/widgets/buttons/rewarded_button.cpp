#include "widgets/buttons/rewarded_button.h"

#include <cmath>

namespace vantorel::widgets {

using namespace engine;

void RewardedButton::Start() { _shinyEffect = Object().GetComponent<ShineEffect>(); }

void RewardedButton::Update() {
  GenericButton::Update();
  if (!_shinyEffect) return;
  // Parked at the start while disabled, so that the sweep comes in from the edge when it resumes.
  const float location =
      IsShownDisabled(State())
          ? 0
          : std::fmod(_shinyEffect->Location() + Time::DeltaTime() * ShinyEffectSpeed, 1.0f);
  _shinyEffect->SetLocation(location);
}

}  // namespace vantorel::widgets
