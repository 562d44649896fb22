// One icon of a currency counter's addition: it carries a share of the amount on its flight, and hands it
// over when it arrives. Main thread only.
#pragma once

#include "widgets/currency/homing_particle.h"

namespace vantorel::widgets {

class CurrencyHudParticle {
 public:
  // Inactive.
  CurrencyHudParticle(engine::Image& image, float moveAcceleration, float maxSpeed);
  CurrencyHudParticle(const CurrencyHudParticle&) = delete;
  CurrencyHudParticle& operator=(const CurrencyHudParticle&) = delete;

  bool IsActive() const { return _flight.IsActive(); }
  engine::Image& Image() const { return _flight.GetImage(); }
  int CarriedCurrency() const { return _carriedCurrency; }
  bool IsBurstActive() const { return _flight.IsBurstActive(); }

  void SetActive(bool active) { _flight.SetActive(active); }
  void StartAnimation(int carriedCurrency, engine::Vector2 startPosition, engine::Vector2 destination,
                      float burstStartSpeed, float burstBrake, float burstDuration);
  // The owner calls it once a frame.
  void Update() { _flight.Update(); }

  // It has arrived with that much, and is inactive.
  engine::Event<int> OnMovementFinished;

 private:
  HomingParticle _flight;
  int _carriedCurrency = 0;
};

}  // namespace vantorel::widgets
