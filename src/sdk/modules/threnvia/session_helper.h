// Sessions, launches and the saved user name. A session goes on through pauses no longer than the renewal
// interval; a longer one starts a new session at the resume. The counters outlast the launch in the save
// system, and start from older preference keys. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/io/preferences.h"
#include "engine/scene/task.h"
#include "sdk/core/save/save_definition.h"
#include "sdk/modules/threnvia/threnvia_logs.h"

namespace vantorel::sdk::threnvia {

struct SessionHelperSave {
  int SessionCount = engine::Preferences::GetInt(Constants::SESSION_COUNT_CACHE_KEY);

  static sdk::SaveDefinition Definition() {
    return {"Vantorel.Threnvia.Core.SessionHelperSave",
            sdk::SaveFieldType::Local,
            {{"SessionCount", &SessionHelperSave::SessionCount}}};
  }
};

struct AppUtilsSave {
  int AppLaunchCount = engine::Preferences::GetInt(Constants::LAUNCH_COUNT_CACHE_KEY);

  static sdk::SaveDefinition Definition() {
    return {"Vantorel.Threnvia.Core.AppUtilsSave",
            sdk::SaveFieldType::Local,
            {{"AppLaunchCount", &AppUtilsSave::AppLaunchCount}}};
  }
};

struct ThrenviaSave {
  std::string Username = engine::Preferences::GetString(Constants::USERNAME_CACHE_KEY);

  static sdk::SaveDefinition Definition() {
    return {"Vantorel.Threnvia.Core.ThrenviaSave",
            sdk::SaveFieldType::Local,
            {{"Username", &ThrenviaSave::Username}}};
  }
};

class AppUtils {
 public:
  static int GetAppLaunchCount();
  static int GetStoredAppLaunchCount();
  static bool IsFirstAppLaunch() { return GetAppLaunchCount() == 1; }
  static void IncrementAppLaunchCount();
  // Calls `onConnected` once the device reports a network, checking at once and then every
  // `tryDelayInSeconds` of game time, without a limit.
  static engine::Routine CheckForInternet(float tryDelayInSeconds, std::function<void()> onConnected);
  // Forgets the count read in this launch.
  static void Reset() { _launchCount = -1; }

 private:
  static inline int _launchCount = -1;
};

class SessionHelper {
 public:
  static constexpr int DefaultSessionIdRenewalIntervalInSeconds = 60;

  // Counts this launch's session, and starts it.
  SessionHelper();

  int SessionCount();
  void SetSessionCount(int count);
  // Seconds in this session, pauses not counted. Read during a pause, it ends the pause first.
  double SessionLength();
  void OnApplicationPause(bool pauseStatus);
  void IncrementSessionCount();
  void ResetSession();

  const std::string& SessionId() const { return _sessionId; }
  int SessionIdRenewalIntervalInSeconds() const { return _renewalInterval; }
  void SetSessionIdRenewalIntervalInSeconds(int seconds) { _renewalInterval = seconds; }

  engine::Event<> OnNewSession;

 private:
  static constexpr const char* TAG = "SessionHelper";
  int _renewalInterval = DefaultSessionIdRenewalIntervalInSeconds;
  std::string _sessionId;
  int _sessionCount = 0;
  engine::DateTime _sessionStartTime;
  engine::DateTime _pauseStartTime;
  bool _fromPaused = false;
  double _waitedAtPauseTime = 0;
};

}  // namespace vantorel::sdk::threnvia
