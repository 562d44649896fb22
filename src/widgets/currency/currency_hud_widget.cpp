/*
 * Keeps two numbers, the amount shown and the target it counts up to. An addition is split into
 * shares that ride on pooled particles; each arrival adds its share to the target and sets the
 * counting speed, and Update moves the shown amount upwards. Setting the amount or disabling the
 * widget ends the flights early and makes both numbers equal.
 */
#include "widgets/currency/currency_hud_widget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/time.h"

namespace vantorel::widgets {

using namespace engine;

namespace {

// Amounts stop at the limits of an int rather than wrap round.
int Saturated(int64_t amount) {
  return static_cast<int>(
      std::clamp<int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void CurrencyHudWidget::SetCurrencyAmount(int currencyAmount) {
  // Deactivating raises no arrival; a particle left flying would add its share to the new amount.
  for (CurrencyHudParticle& particle : _currencyAddAnimationParticlePool) particle.SetActive(false);
  _currencyAmountTextTarget = currencyAmount;
  _currencyAmountFraction = 0;
  ShowAmount(currencyAmount);
}

void CurrencyHudWidget::AddCurrencyWithAnimation(int addAmount, Vector2 popScreenPosition) {
  const Vector2 start = HomingParticle::StartPointIn(particleContainer->GetRect(), popScreenPosition);
  const auto isFree = [](const CurrencyHudParticle& particle) { return !particle.IsActive(); };
  // Flights of an earlier addition keep their particles, so only the shortfall is made: with 20 in
  // the pool, 5 of them flying and 20 wanted, 5 more.
  for (auto free = std::ranges::count_if(_currencyAddAnimationParticlePool, isFree);
       free < groupParticleCount; ++free) {
    MakeParticle();
  }

  int started = 0;
  int64_t carried = 0;
  for (CurrencyHudParticle& particle : _currencyAddAnimationParticlePool) {
    if (started == groupParticleCount) break;
    if (particle.IsActive()) continue;
    ++started;
    // Rounded up in single precision, as the shares have always been.
    const auto upTo =
        static_cast<int64_t>(std::ceil(static_cast<float>(started) / groupParticleCount * addAmount));
    // The last share takes whatever rounding left over, so that the shares add up exactly.
    const int share = Saturated((started == groupParticleCount ? addAmount : upTo) - carried);
    // 3 particles for an amount of 10 reach running totals of 4, 7 and 10, so the shares are 4, 3
    // and 3.
    carried += share;
    particle.StartAnimation(share, start, {}, particleBurstStartSpeed, particleBurstBrakeLerp,
                            particleBurstDuration);
  }
}

void CurrencyHudWidget::Awake() {
  for (int i = 0; i < groupParticleCount; ++i) MakeParticle();
}

void CurrencyHudWidget::Update() {
  for (CurrencyHudParticle& particle : _currencyAddAnimationParticlePool) particle.Update();

  if (_currencyIconAnimationFactor > 0) {
    currencyIconImage->GetTransform().SetLocalScale(1 + (iconPopScale - 1) * _currencyIconAnimationFactor);
    _currencyIconAnimationFactor =
        std::max(_currencyIconAnimationFactor - iconPopSpeed * Time::DeltaTime(), 0.0f);
    // The pop ends at the icon's own size, not a little above it.
    if (_currencyIconAnimationFactor == 0) currencyIconImage->GetTransform().SetLocalScale(1);
  }

  if (_currencyAmount < _currencyAmountTextTarget) {
    // At 100 a second and 60 frames a second, a frame earns 1.67 units: the first adds 1 and keeps
    // 0.67, the second adds 2. Without the remainder a slow count would never move.
    _currencyAmountFraction += static_cast<double>(_currencyAmountTextIncrease) * Time::DeltaTime();
    const double whole = std::floor(_currencyAmountFraction);
    _currencyAmountFraction -= whole;
    ShowAmount(Saturated(std::min<int64_t>(int64_t{_currencyAmount} + static_cast<int64_t>(whole),
                                           _currencyAmountTextTarget)));
    if (_currencyAmount == _currencyAmountTextTarget) {
      _currencyAmountFraction = 0;
      // If the number catches up between two arrivals, this is raised more than once for one
      // addition.
      OnCurrencyAddAnimationFinished.Raise();
    }
  }
}

void CurrencyHudWidget::OnDisable() {
  for (CurrencyHudParticle& particle : _currencyAddAnimationParticlePool) {
    if (!particle.IsActive()) continue;
    // Neither event is raised for a share that lands here, as no arrival is reported and both
    // numbers end up equal.
    _currencyAmountTextTarget = Saturated(int64_t{_currencyAmountTextTarget} + particle.CarriedCurrency());
    particle.SetActive(false);
  }
  _currencyAmountFraction = 0;
  ShowAmount(_currencyAmountTextTarget);
}

CurrencyHudParticle& CurrencyHudWidget::MakeParticle() {
  Image& image = HomingParticle::MakeImage(particleContainer->Object(), *currencyIconImage, particleScale);
  CurrencyHudParticle& particle =
      _currencyAddAnimationParticlePool.emplace_back(image, particleMoveAcceleration, maxParticleSpeed);
  particle.OnMovementFinished.Add(this, &CurrencyHudWidget::HandleArrival);
  return particle;
}

void CurrencyHudWidget::HandleArrival(int carriedCurrency) {
  _currencyAmountTextTarget = Saturated(int64_t{_currencyAmountTextTarget} + carriedCurrency);
  _currencyIconAnimationFactor = 1;
  // A gap of 10 and a duration of 0.5 give 20 a second, worked out anew from the whole gap at each
  // arrival. The lower limit on the duration avoids a division by zero.
  const double rate = std::ceil((static_cast<double>(_currencyAmountTextTarget) - _currencyAmount) /
                                std::max(textIncreaseDuration, 1e-6f));
  _currencyAmountTextIncrease = Saturated(static_cast<int64_t>(std::clamp(rate, -2e9, 2e9)));
  OnCurrencyParticleMovementFinished.Raise();
}

void CurrencyHudWidget::ShowAmount(int amount) {
  _currencyAmount = amount;
  currencyAmountText->SetText(std::to_string(amount));
}

}  // namespace vantorel::widgets
