// A currency counter whose additions fly in: a burst of icon copies spreads from a screen point, homes in on
// the counter, pops its icon and counts the number up. Additions may overlap, each with its own particles,
// each of which carries a share of its amount. It runs on game time. Main thread only.
#pragma once

#include <deque>

#include "engine/core/event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "widgets/currency/currency_hud_particle.h"

namespace vantorel::widgets {

class CurrencyHudWidget final : public engine::UiComponent {
 public:
  engine::Image* currencyIconImage = nullptr;
  engine::Text* currencyAmountText = nullptr;
  // The particles fly to its origin.
  engine::CanvasGroup* particleContainer = nullptr;
  // Particles per addition, and how many are made at the start.
  int groupParticleCount = 20;
  // Of the icon sprite's own size.
  float particleScale = 0.5f;
  // Layout units a second.
  float particleBurstStartSpeed = 2000;
  // The share of the burst's speed lost in a second.
  float particleBurstBrakeLerp = 6;
  float particleBurstDuration = 0.5f;
  // Layout units a second, added each frame while homing.
  float particleMoveAcceleration = 25;
  float maxParticleSpeed = 2000;
  // How fast the icon's pop dies away, per second, and its scale at an arrival.
  float iconPopSpeed = 10;
  float iconPopScale = 1.3f;
  // How long the number takes to catch up after an arrival.
  float textIncreaseDuration = 0.5f;

  // A particle has arrived.
  engine::Event<> OnCurrencyParticleMovementFinished;
  // The number has counted up to all that has arrived.
  engine::Event<> OnCurrencyAddAnimationFinished;

  // The amount shown now.
  int CurrencyAmount() const { return _currencyAmount; }
  // Ends every flight without adding what it carries.
  void SetCurrencyAmount(int currencyAmount);
  // From a screen point in pixels. The amounts that the particles carry add up to `addAmount`.
  void AddCurrencyWithAnimation(int addAmount, engine::Vector2 popScreenPosition);

  const std::deque<CurrencyHudParticle>& Particles() const { return _currencyAddAnimationParticlePool; }

 private:
  void Awake() override;
  void Update() override;
  // What is still flying lands at once.
  void OnDisable() override;

  CurrencyHudParticle& MakeParticle();
  void HandleArrival(int carriedCurrency);
  void ShowAmount(int amount);

  int _currencyAmount = 0;
  // Grows, and never shrinks.
  std::deque<CurrencyHudParticle> _currencyAddAnimationParticlePool;
  float _currencyIconAnimationFactor = 0;
  int _currencyAmountTextTarget = 0;
  int _currencyAmountTextIncrease = 0;
  // The part of a unit that the count has made up since it last showed a whole one.
  double _currencyAmountFraction = 0;
};

}  // namespace vantorel::widgets
