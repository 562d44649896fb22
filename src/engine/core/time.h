// The frame's time, in seconds, as read from the running program's Clock. Main thread only, except for
// the real-time and wall-clock readings.
#pragma once

#include <cstdint>

#include "engine/core/clock.h"

namespace vantorel::engine {

class Time {
 public:
  // The longest step that the game takes, so that a stall does not teleport anything.
  static constexpr double MaxStep = 0.1;

  // Game time: multiplied by the scale, capped per frame, and standing still while the game is paused.
  static double GameTime() { return _state.gameTime; }
  static float DeltaTime() { return _state.deltaTime; }
  static float Scale() { return _state.scale; }
  // Takes effect with the next frame.
  static void SetScale(float scale) { _state.scale = scale > 0 ? scale : 0; }

  // Real time at the start of this frame, and since the previous one; neither scaled nor capped.
  static double UnscaledTime() { return _state.unscaledTime; }
  static float UnscaledDeltaTime() { return _state.unscaledDeltaTime; }

  // Frames that the game has run.
  static int64_t FrameCount() { return _state.frameCount; }
  // Frames a second; 0 or less leaves the pace to the display.
  static int TargetFrameRate() { return _state.targetFrameRate; }
  static void SetTargetFrameRate(int rate) { _state.targetFrameRate = rate; }

  // Real time at this very moment.
  static double RealtimeSinceStartup();
  static DateTime UtcNow();
  static DateTime LocalNow() { return ToLocal(UtcNow()); }
  static TimeSpan UtcOffset() { return UtcOffsetAt(UtcNow()); }
  static DateTime ToLocal(DateTime utc) { return utc + UtcOffsetAt(utc); }
  static DateTime ToUtc(DateTime local) { return local - UtcOffsetAt(local - UtcOffsetAt(local)); }

 private:
  friend class Runtime;

  struct State {
    double gameTime = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float scale = 1;
    int64_t frameCount = 0;
    int targetFrameRate = 60;
  };

  // Starts again from zero on that clock; without one, on the system's.
  static void Reset(const Clock* clock);
  static void BeginFrame(bool gameRuns);
  // Keeps the time since the last frame out of the game's next step.
  static void SkipPause();
  static TimeSpan UtcOffsetAt(DateTime utc);

  static State _state;
};

}  // namespace vantorel::engine
