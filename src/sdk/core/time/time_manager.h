// Remembers when the app was first opened and when the player last left it. Main thread only.
#pragma once

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace vantorel::sdk {

class TimeManager final : public engine::Component {
 public:
  // The one in the game's scene, which is made when there is none.
  static TimeManager& Create();
  // From now on, a pause of the app is saved as the leave time.
  static void Activate();
  static bool IsActivated();

  static int64_t FirstOpenUtcTimeUnixSeconds();

  static engine::DateTime GetSystemTime() { return engine::Time::LocalNow(); }
  static engine::DateTime GetUtcTime() { return engine::Time::UtcNow(); }
  static int64_t GetUtcNowUnixSeconds() { return GetUtcTime().UnixSeconds(); }

  static void SetGameLastLeaveTime();
  // Local time; now, when none is saved.
  static engine::DateTime GetGameLastLeaveTime();
  static int GetOfflinePassedSeconds();
  static int GetSecondsFromCurrentTimeToGivenTime(engine::DateTime local);

  // That day at another time.
  static engine::DateTime ChangeTime(engine::DateTime day, int hour, int minute, int second);
  // Marks a time that has not been set.
  static engine::DateTime GetUnSetTime() { return {1992, 3, 9, 1, 0, 0}; }
  static bool IsTimeUnset(engine::DateTime time) { return time == GetUnSetTime(); }

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace vantorel::sdk
