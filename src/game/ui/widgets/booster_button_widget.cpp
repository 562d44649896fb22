/*
 * Combines two reasons for a locked button, an empty stock and a running cooldown, so that a
 * change in one does not undo the other. A click starts the cooldown, and Update drains the fill
 * until the time is up.
 */
#include "game/ui/widgets/booster_button_widget.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace voravelle {

using namespace engine;

Button& BoosterButtonWidget::GetButton() {
  // Looked up on first use, so that SetCount does not depend on Awake having run.
  if (!_button) _button = Object().GetComponent<Button>();
  return *_button;
}

void BoosterButtonWidget::SetCount(int count) {
  countText->SetText(std::to_string(count));
  _hasBoosters = count > 0;
  RefreshLock();
}

void BoosterButtonWidget::Awake() { OnClick().Add(this, &BoosterButtonWidget::StartCooldown); }

void BoosterButtonWidget::OnEnable() {
  GetButton().SetInteractable(!isInfoOnly && _hasBoosters && !_isCooldownActive);
  fillImage->SetFillAmount(isInfoOnly ? 1 : 0);
  if (!isInfoOnly) return;
  auto& group = Object().GetOrAddComponent<CanvasGroup>();
  group.interactable = false;
  group.blocksPointer = false;
}

void BoosterButtonWidget::Update() {
  if (!_isCooldownActive) return;
  const float left = _cooldownDuration - static_cast<float>(Time::GameTime() - _buttonClickTime);
  _isCooldownActive = left > 0;
  // Two seconds into a cooldown of 8, 6 / 8 gives 0.75. Dividing only while time is left also
  // keeps a cooldown of 0 from dividing by zero.
  fillImage->SetFillAmount(_isCooldownActive ? left / _cooldownDuration : 0);
  if (!_isCooldownActive) RefreshLock();
}

void BoosterButtonWidget::StartCooldown() {
  _isCooldownActive = true;
  _buttonClickTime = Time::GameTime();
  fillImage->SetFillAmount(1);
  RefreshLock();
}

}  // namespace voravelle
