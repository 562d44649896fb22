// A button that offers a rewarded ad: a band of light sweeps across it, once every two seconds of game time,
// while it is not disabled. It needs an engine::ShineEffect on its object. Main thread only.
#pragma once

#include "engine/ui/shine_effect.h"
#include "widgets/buttons/generic_button.h"

namespace vantorel::widgets {

class RewardedButton final : public GenericButton {
 public:
  // Sweep positions a second.
  static constexpr float ShinyEffectSpeed = 0.5f;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::ShineEffect* _shinyEffect = nullptr;
};

}  // namespace vantorel::widgets
