#include "sdk/modules/threnvia/session_helper.h"

#include "engine/core/time.h"
#include "engine/io/network.h"
#include "engine/scene/waits.h"
#include "sdk/core/save/save_manager.h"
#include "sdk/core/utilities/utils.h"

namespace vantorel::sdk::threnvia {

using namespace engine;
using sdk::Saved;
using sdk::SaveManager;

int AppUtils::GetAppLaunchCount() {
  if (_launchCount < 0) _launchCount = GetStoredAppLaunchCount();
  return _launchCount;
}

int AppUtils::GetStoredAppLaunchCount() { return Saved<AppUtilsSave>().AppLaunchCount; }

void AppUtils::IncrementAppLaunchCount() {
  _launchCount = GetAppLaunchCount() + 1;
  SaveManager::Set(&AppUtilsSave::AppLaunchCount, _launchCount);
}

Routine AppUtils::CheckForInternet(float tryDelayInSeconds, std::function<void()> onConnected) {
  while (!Network::IsReachable()) co_await WaitForSeconds(tryDelayInSeconds);
  if (onConnected) onConnected();
}

SessionHelper::SessionHelper() {
  if (SessionCount() == 0) {
    SetSessionCount(AppUtils::GetAppLaunchCount());
  } else {
    IncrementSessionCount();
  }
  ResetSession();
}

int SessionHelper::SessionCount() {
  if (_sessionCount == 0) _sessionCount = Saved<SessionHelperSave>().SessionCount;
  return _sessionCount;
}

void SessionHelper::SetSessionCount(int count) {
  _sessionCount = count;
  SaveManager::Set(&SessionHelperSave::SessionCount, count);
}

void SessionHelper::IncrementSessionCount() {
  SetSessionCount(SessionCount() + 1);
  ThrenviaLogs::Info("Session count incremented to: " + std::to_string(_sessionCount),
                     "IncrementSessionCount");
}

void SessionHelper::ResetSession() {
  _sessionStartTime = Time::UtcNow();
  _sessionId = sdk::Utils::GenerateUUID();
  ThrenviaLogs::Info("New session id: " + _sessionId, "ResetSession");
}

void SessionHelper::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus && !_fromPaused) {
    _pauseStartTime = Time::UtcNow();
    _fromPaused = true;
  } else if (!pauseStatus && _fromPaused) {
    _fromPaused = false;
    const double paused = (Time::UtcNow() - _pauseStartTime).TotalSeconds();
    if (paused <= _renewalInterval) {
      _waitedAtPauseTime += paused;
    } else {
      _waitedAtPauseTime = 0;
      ResetSession();
      IncrementSessionCount();
      OnNewSession.Raise();
    }
  }
}

double SessionHelper::SessionLength() {
  if (_fromPaused) OnApplicationPause(false);
  return (Time::UtcNow() - _sessionStartTime).TotalSeconds() - _waitedAtPauseTime;
}

}  // namespace vantorel::sdk::threnvia
