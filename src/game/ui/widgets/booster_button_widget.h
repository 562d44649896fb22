// A booster's button with the number owned. A press locks it for the whole cooldown, which runs on game time.
// Main thread only.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/namespaces.h"

namespace voravelle {

class BoosterButtonWidget final : public engine::UiComponent {
 public:
  engine::Text* countText = nullptr;
  // Shows the share of the cooldown that is left.
  engine::Image* fillImage = nullptr;
  // A counter that takes no presses.
  bool isInfoOnly = false;

  // On the same object.
  engine::Button& GetButton();
  engine::Event<>& OnClick() { return GetButton().OnClick; }

  // With none left, the button is locked.
  void SetCount(int count);
  void SetCooldown(float cooldown) { _cooldownDuration = cooldown; }

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void StartCooldown();
  void RefreshLock() { GetButton().SetInteractable(_hasBoosters && !_isCooldownActive); }

  engine::Button* _button = nullptr;
  float _cooldownDuration = 1;
  bool _isCooldownActive = false;
  double _buttonClickTime = 0;
  bool _hasBoosters = true;
};

}  // namespace voravelle
