/*
 * Saves the first open and the last leave as text through SaveManager and works out spans of whole
 * seconds from them. One component registers itself in the game's TimeState when it wakes, and its
 * pause callback stores the leave time once Activate has been called. The leave time is stored in
 * UTC ticks and turned into local time when read.
 */
#include "sdk/core/time/time_manager.h"

#include <algorithm>
#include <limits>

#include "engine/core/strings.h"
#include "engine/scene/runtime.h"
#include "sdk/core/save/save_manager.h"
#include "sdk/core/time/time_manager_save.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

struct TimeState : SceneService {
  Handle<TimeManager> instance;
  bool activated = false;
};

TimeState& State() { return Runtime::Current().Game().Service<TimeState>(); }

// The stored form of a time: its ticks, with the top bit set when it is a local time. The ticks of a local
// time are in UTC, so that it names the same moment after a change of time zone.
constexpr uint64_t LocalBit = uint64_t{1} << 63;
constexpr uint64_t TicksMask = (uint64_t{1} << 62) - 1;

// The top bit makes the number negative: ticks of 5 are saved as -9223372036854775803. Casting
// back to unsigned on loading restores the same bits.
int64_t ToBinary(DateTime utc) { return static_cast<int64_t>(static_cast<uint64_t>(utc.Ticks()) | LocalBit); }

// Without the top bit, the ticks are used as they stand, with no change of zone.
DateTime LocalFromBinary(uint64_t binary) {
  const DateTime time = DateTime::FromTicks(static_cast<int64_t>(binary & TicksMask));
  return binary & LocalBit ? Time::ToLocal(time) : time;
}

int WholeSeconds(TimeSpan span) {
  using Limits = std::numeric_limits<int>;
  // Division drops the fraction towards zero, so 2.9 seconds give 2 and -2.9 give -2. The clamp
  // works in 64 bits before the cast, as a longer span would not fit an int.
  return static_cast<int>(
      std::clamp<int64_t>(span.ticks / TimeSpan::TicksPerSecond, Limits::min(), Limits::max()));
}

}  // namespace

TimeManager& TimeManager::Create() {
  if (State().instance) return *State().instance;
  return Runtime::Current().Game().CreateObject("TimeManager").AddComponent<TimeManager>();
}

void TimeManager::Activate() { State().activated = true; }

bool TimeManager::IsActivated() { return State().activated; }

void TimeManager::Awake() {
  // A second component destroys its own object and leaves the registered one in place.
  if (State().instance) return Object().Destroy();
  State().instance = this;
  // Called for its side effect: it saves the first open time if there is none yet.
  FirstOpenUtcTimeUnixSeconds();
}

void TimeManager::OnApplicationPause(bool paused) {
  // Until Activate is called, a pause leaves the previously saved leave time untouched.
  if (paused && IsActivated()) SetGameLastLeaveTime();
}

int64_t TimeManager::FirstOpenUtcTimeUnixSeconds() {
  // Text that does not parse counts as not saved, and the current time replaces it.
  if (const auto saved = ParseInt64(Saved<TimeManagerSave>().FirstOpenUnixSeconds)) return *saved;
  const int64_t now = GetUtcNowUnixSeconds();
  SaveManager::Set(&TimeManagerSave::FirstOpenUnixSeconds, std::to_string(now));
  return now;
}

void TimeManager::SetGameLastLeaveTime() {
  SaveManager::Set(&TimeManagerSave::GameLeaveTime, std::to_string(ToBinary(GetUtcTime())));
}

DateTime TimeManager::GetGameLastLeaveTime() {
  const auto binary = ParseInt64(Saved<TimeManagerSave>().GameLeaveTime);
  return binary ? LocalFromBinary(static_cast<uint64_t>(*binary)) : GetSystemTime();
}

int TimeManager::GetOfflinePassedSeconds() {
  const DateTime left = GetGameLastLeaveTime();
  // Negative when the clock has been set back to before the leave time, and about 0 when no leave
  // time is saved.
  return WholeSeconds(GetSystemTime() - left);
}

int TimeManager::GetSecondsFromCurrentTimeToGivenTime(DateTime local) {
  return WholeSeconds(local - GetSystemTime());
}

DateTime TimeManager::ChangeTime(DateTime day, int hour, int minute, int second) {
  return {day.Year(), day.Month(), day.Day(), hour, minute, second};
}

}  // namespace vantorel::sdk
