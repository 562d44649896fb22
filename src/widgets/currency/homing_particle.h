// One of the icons that fly to a currency counter: it bursts out from a point, slows down, and then homes in.
// Positions are layout units in its image's parent, and it runs on game time. Main thread only.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"

namespace vantorel::widgets {

class HomingParticle {
 public:
  // A new image for a particle: a copy of `icon` at its native size times `scale`.
  static engine::Image& MakeImage(engine::SceneObject& container, const engine::Image& icon, float scale);
  // Where a screen point lies in the container. When there is no such point, an error is logged and it is the
  // origin.
  static engine::Vector2 StartPointIn(const engine::RectTransform& container, engine::Vector2 screenPosition);

  // Inactive. The acceleration is added once a frame.
  HomingParticle(engine::Image& image, float moveAcceleration, float maxSpeed);

  bool IsActive() const { return _isActive; }
  // An inactive particle is transparent and stands still.
  void SetActive(bool active);
  bool IsBurstActive() const;
  engine::Image& GetImage() const { return _image; }

  // In a random direction, with a random share of the speed. The brake is the share of it lost in a second.
  void StartAnimation(engine::Vector2 startPosition, engine::Vector2 destination, float burstStartSpeed,
                      float burstBrake, float burstDuration);
  // The owner calls it once a frame.
  void Update();

  // It has passed its destination, and is inactive.
  engine::Event<> OnMovementFinished;

 private:
  bool _isActive = false;
  engine::Image& _image;
  bool _preIsBurstActive = false;
  double _activateTime = 0;
  float _burstBrake = 0;
  float _burstDuration = 0;
  float _moveAcceleration;
  float _maxSpeed;
  engine::Vector2 _velocity{};
  engine::Vector2 _destination{};
  // Zero until the burst is over.
  engine::Vector2 _firstDestinationDirection{};
};

}  // namespace vantorel::widgets
