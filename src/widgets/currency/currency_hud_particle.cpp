/*
 * Adds an amount to a HomingParticle's flight: it is stored at the start and passed on in this
 * class's own event when the flight reports its arrival.
 */
#include "widgets/currency/currency_hud_particle.h"

namespace vantorel::widgets {

using namespace engine;

CurrencyHudParticle::CurrencyHudParticle(engine::Image& image, float moveAcceleration, float maxSpeed)
    : _flight(image, moveAcceleration, maxSpeed) {
  // The handler holds this object's address, so the object must stay where it was built.
  _flight.OnMovementFinished.Add(this, [this] { OnMovementFinished.Raise(_carriedCurrency); });
}

void CurrencyHudParticle::StartAnimation(int carriedCurrency, Vector2 startPosition, Vector2 destination,
                                         float burstStartSpeed, float burstBrake, float burstDuration) {
  _carriedCurrency = carriedCurrency;
  _flight.StartAnimation(startPosition, destination, burstStartSpeed, burstBrake, burstDuration);
}

}  // namespace vantorel::widgets
