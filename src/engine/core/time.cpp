/*
 * Turns the readings of a replaceable clock into the frame's times. Reset chooses the clock and
 * the zero point; BeginFrame then measures real time from the previous frame and game time from
 * gameStepFrom, which SkipPause moves forward.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace vantorel::engine {
namespace {

const SystemClock systemClock;
const Clock* source = &systemClock;
TimeSpan startedAt;
double gameStepFrom = 0;

}  // namespace

Time::State Time::_state;

double Time::RealtimeSinceStartup() { return (source->Elapsed() - startedAt).TotalSeconds(); }

DateTime Time::UtcNow() { return source->UtcNow(); }

TimeSpan Time::UtcOffsetAt(DateTime utc) { return source->UtcOffsetAt(utc); }

void Time::Reset(const Clock* clock) {
  source = clock ? clock : &systemClock;
  startedAt = source->Elapsed();
  gameStepFrom = 0;
  // Also puts the scale and the target frame rate back to their defaults.
  _state = {};
}

void Time::BeginFrame(bool gameRuns) {
  const double now = RealtimeSinceStartup();
  // The cap applies before the scale: a stall of 0.5 s at scale 2 gives a step of 0.1 * 2 = 0.2 s.
  const double step = gameRuns ? std::min(now - gameStepFrom, MaxStep) * _state.scale : 0;
  // Moves on paused frames too, so the pause does not pile up in the next step.
  gameStepFrom = now;
  // Must come before the next line, which overwrites the previous frame's time.
  _state.unscaledDeltaTime = static_cast<float>(now - _state.unscaledTime);
  _state.unscaledTime = now;
  _state.deltaTime = static_cast<float>(step);
  _state.gameTime += step;
  if (gameRuns) ++_state.frameCount;
}

void Time::SkipPause() { gameStepFrom = RealtimeSinceStartup(); }

}  // namespace vantorel::engine
