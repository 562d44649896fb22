#pragma once

#include <optional>

#include "engine/scene/transform.h"
#include "game/namespaces.h"

namespace voravelle {

// Snaps a pair of claws shut and open again. Every snake does so several times a second, which is why
// this is a function of game time and no tween: it allocates nothing.
class ClawAnimation {
 public:
  ClawAnimation() = default;
  ClawAnimation(engine::Transform& left, engine::Transform& right) : _left(&left), _right(&right) {}

  bool IsPlaying() const { return _startTime.has_value(); }
  // Does nothing without claws, or while they are snapping.
  void Play();
  // Once a frame while it plays.
  void Update();
  // Leaves the claws open.
  void Stop();

 private:
  void Turn(float degrees) const;

  engine::Transform* _left = nullptr;
  engine::Transform* _right = nullptr;
  std::optional<double> _startTime;
};

}  // namespace voravelle
