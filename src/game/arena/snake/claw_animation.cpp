/*
 * Turns both claws by mirrored angles worked out from the time since Play, over one closing and
 * one opening stroke.
 */
#include "game/arena/snake/claw_animation.h"

#include "engine/core/time.h"

namespace voravelle {

using namespace engine;

namespace {

constexpr float SnapDegrees = 30;
// Each way.
constexpr double StrokeSeconds = 0.09;

float EaseOut(float t) { return t * (2 - t); }

}  // namespace

void ClawAnimation::Play() {
  if (_left && !IsPlaying()) _startTime = Time::GameTime();
}

void ClawAnimation::Update() {
  const auto strokes = static_cast<float>((Time::GameTime() - *_startTime) / StrokeSeconds);
  // Half-way through closing, 0.5 eases to 0.75 and gives 22.5 degrees; half-way through opening,
  // 1.5 gives 7.5.
  if (strokes >= 2) return Stop();
  Turn(SnapDegrees * (strokes < 1 ? EaseOut(strokes) : 1 - EaseOut(strokes - 1)));
}

void ClawAnimation::Stop() {
  // Also keeps Turn from using null claws, since Play never starts without them.
  if (!IsPlaying()) return;
  _startTime.reset();
  Turn(0);
}

void ClawAnimation::Turn(float degrees) const {
  _left->SetLocalRotation(-degrees);
  _right->SetLocalRotation(degrees);
}

}  // namespace voravelle
