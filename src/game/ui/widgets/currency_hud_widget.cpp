/*
 * Shows a coin balance and counts it up while a burst of pooled particles flies to the counter.
 * AddCurrencyWithAnimation changes the balance at once and starts the whole pool; Update drives
 * the particles, and HandleArrival answers a landing by moving the number's target and popping the
 * icon. The count towards that target runs apart from the flight, so the number may still climb
 * after the last landing. Awake has to fill the pool before an addition.
 */
#include "game/ui/widgets/currency_hud_widget.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace voravelle {

using namespace engine;

void CurrencyHudWidget::Awake() {
  // The pool is filled once and Update compares LandedCount with maxParticleCount, so that field
  // must keep its value from here on.
  for (int i = 0; i < maxParticleCount; ++i) {
    Image& image =
        CurrencyHudParticle::MakeImage(particleContainer->Object(), *currencyIconImage, particleScale);
    _currencyAddAnimationParticlePool.emplace_back(image, particleMoveAcceleration, maxParticleSpeed)
        .OnMovementFinished.Add(this, &CurrencyHudWidget::HandleArrival);
  }
}

void CurrencyHudWidget::SetCurrencyAmount(int amount) {
  if (_currencyAddAnimationActive)
    return Log::Error("Can't set currency amount when add animation is active.");
  _currencyAmountTextTarget = _currencyAmount = amount;
  ShowAmount(amount);
}

void CurrencyHudWidget::AddCurrencyWithAnimation(int amount, Vector2 screenPosition) {
  ShowAmount(_currencyAmount);
  _currencyAddAnimationActive = true;
  _currencyAmountBeforeAnimation = _currencyAmount;
  // The saved balance stops at the same limit.
  _currencyAmount =
      static_cast<int>(std::min<int64_t>(int64_t{_currencyAmount} + amount, std::numeric_limits<int>::max()));

  const Vector2 start = CurrencyHudParticle::StartPointIn(particleContainer->GetRect(), screenPosition);
  for (CurrencyHudParticle& particle : _currencyAddAnimationParticlePool) {
    particle.StartAnimation(start, {}, particleBurstStartSpeed, particleBurstBrakeLerp,
                            particleBurstDuration);
  }
}

void CurrencyHudWidget::CurrencyAddAnimationFinish() {
  // Cleared before the event, so that a listener can call SetCurrencyAmount without being refused.
  _currencyAddAnimationActive = false;
  OnCurrencyAddAnimationFinished.Raise();
}

void CurrencyHudWidget::SetInteractable(bool interactable) {
  button->SetInteractable(interactable);
  plusIcon->SetActive(interactable);
}

void CurrencyHudWidget::Update() {
  if (_currencyAddAnimationActive) {
    for (CurrencyHudParticle& particle : _currencyAddAnimationParticlePool) particle.Update();
    if (LandedCount() == maxParticleCount) CurrencyAddAnimationFinish();
  }
  if (_currencyIconAnimationFactor > 0) {
    // The scale is set before the factor drops, so the last step leaves it above 1, and the else
    // branch puts it back a frame later.
    currencyIconImage->GetTransform().SetLocalScale(1 + (iconPopScale - 1) * _currencyIconAnimationFactor);
    _currencyIconAnimationFactor =
        std::max(_currencyIconAnimationFactor - iconPopSpeed * Time::DeltaTime(), 0.0f);
  } else if (currencyIconImage->GetTransform().LocalScale().x != 1) {
    currencyIconImage->GetTransform().SetLocalScale(1);
  }
  if (_currencyAmountTextValue < _currencyAmountTextTarget) {
    ShowAmount(std::min(_currencyAmountTextValue + _currencyAmountTextIncrease * Time::DeltaTime(),
                        _currencyAmountTextTarget));
  }
}

void CurrencyHudWidget::HandleArrival() {
  _currencyIconAnimationFactor = 1;
  const double added = static_cast<double>(_currencyAmount) - _currencyAmountBeforeAnimation;
  // With 100 coins, 50 added and 1 of 20 particles landed, 2.5 rounds up to 3 and the target is
  // 103.
  _currencyAmountTextTarget =
      _currencyAmountBeforeAnimation + std::ceil(added * LandedCount() / maxParticleCount);
  // The rate is worked out anew from the number now on show: a gap of 3 coins over 0.5 seconds
  // gives 6 a second.
  _currencyAmountTextIncrease =
      std::ceil((_currencyAmountTextTarget - _currencyAmountTextValue) / textIncreaseDuration);
  OnCurrencyParticleMovementFinished.Raise();
}

int CurrencyHudWidget::LandedCount() const {
  return static_cast<int>(
      std::ranges::count(_currencyAddAnimationParticlePool, false, &CurrencyHudParticle::IsActive));
}

void CurrencyHudWidget::ShowAmount(double amount) {
  _currencyAmountTextValue = amount;
  currencyAmountText->SetText(std::to_string(static_cast<int>(amount)));
}

}  // namespace voravelle
