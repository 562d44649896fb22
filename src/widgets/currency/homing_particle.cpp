/*
 * Flies one image to a destination in two phases: a braking burst in a random direction, then a
 * pull towards the destination. StartAnimation resets the state of both, and Update picks the
 * phase by game time. Reaching or passing the destination hides the image and raises the event,
 * after which the particle can be started again.
 */
#include "widgets/currency/homing_particle.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/builders.h"

namespace vantorel::widgets {

using namespace engine;

Image& HomingParticle::MakeImage(SceneObject& container, const Image& icon, float scale) {
  Image& image = ui::MakeImage(container, "CurrencyHudParticle", {}, icon.GetSprite());
  image.GetRect().SetSize(image.PreferredSize() * scale);
  image.GetRect().SetAnchors(RectTransform::Of(container).Pivot());
  return image;
}

Vector2 HomingParticle::StartPointIn(const RectTransform& container, Vector2 screenPosition) {
  if (const auto local = container.ScreenToLocal(screenPosition)) return *local;
  Log::Error("Currency Hud Widget, ScreenPointToLocalPointInRectangle failed for position ({:.2f}, {:.2f})",
             screenPosition.x, screenPosition.y);
  // The flight still takes place, from the container's origin, so a share it carries still
  // arrives.
  return {};
}

HomingParticle::HomingParticle(Image& image, float moveAcceleration, float maxSpeed)
    : _image(image), _moveAcceleration(moveAcceleration), _maxSpeed(maxSpeed) {
  SetActive(false);
}

void HomingParticle::SetActive(bool active) {
  _isActive = active;
  _image.SetColor(Color::White().WithAlpha(active ? 1 : 0));
}

bool HomingParticle::IsBurstActive() const { return Time::GameTime() - _activateTime < _burstDuration; }

void HomingParticle::StartAnimation(Vector2 startPosition, Vector2 destination, float burstStartSpeed,
                                    float burstBrake, float burstDuration) {
  _burstBrake = burstBrake;
  _burstDuration = burstDuration;
  _velocity = Random::OnUnitSphere() * burstStartSpeed;
  _destination = destination;
  // A zero direction makes the dot product in Update 0, so no arrival is seen during the burst.
  _firstDestinationDirection = {};
  _activateTime = Time::GameTime();
  _preIsBurstActive = true;
  _image.GetRect().SetAnchoredPosition(startPosition);
  SetActive(true);
}

void HomingParticle::Update() {
  if (!_isActive) return;
  Vector2 position = _image.GetRect().AnchoredPosition();
  if (IsBurstActive()) {
    // A brake of 6 at 60 frames a second takes off a tenth each frame: 2000 becomes 1800.
    _velocity = Lerp(_velocity, Vector2{}, _burstBrake * Time::DeltaTime());
  } else {
    const Vector2 direction = Normalized(_destination - position);
    if (std::exchange(_preIsBurstActive, false)) _firstDestinationDirection = direction;
    // Frames go on while game time stands still, and must not wind the particle up.
    if (Time::DeltaTime() > 0) _velocity = ClampLength(_velocity + direction * _moveAcceleration, _maxSpeed);
  }
  position += _velocity * Time::DeltaTime();
  _image.GetRect().SetAnchoredPosition(position);

  // One whose burst ends on the very spot has no direction in which to pass it.
  const bool isThere = !_preIsBurstActive && _firstDestinationDirection == Vector2{};
  // Passing is judged against the direction in which homing began. With the destination at (0, 0)
  // and the burst ended at (100, 0) that is (-1, 0); at (-5, 0) the way back is (1, 0), so the
  // product is -1.
  if (isThere || Dot(Normalized(_destination - position), _firstDestinationDirection) < 0) {
    // Comes before the event, so that a handler may start the particle again.
    SetActive(false);
    OnMovementFinished.Raise();
  }
}

}  // namespace vantorel::widgets
