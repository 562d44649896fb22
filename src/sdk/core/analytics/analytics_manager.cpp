/*
 * Hands analytics reports to the installed platforms, directly if they have started and through a
 * cacher if not. The constructor gives each platform its cacher, Initialize listens for the start
 * and triggers it, and OnPlatformStarted empties the cacher. The log methods go through FanOut for
 * all platforms or Send for a single one. User ids, consent changes and pauses bypass the cachers.
 */
#include "sdk/core/analytics/analytics_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "sdk/core/analytics/dummy_analytics_platform.h"
#include "sdk/core/common/platform_lookup.h"

namespace vantorel::sdk {

using Platform = AnalyticsPlatformBase;

AnalyticsManager::AnalyticsManager(SdkContext& context)
    : ManagerBase(context, "AnalyticsManager", ManagerInitializeTime::ConsentResult),
      PlatformList(CreatePlatformList<Platform, DummyAnalyticsPlatform>(context, ModuleType::Analytic,
                                                                        "analytics", "AnalyticsManager")) {
  // The key is the platform's address, which Send and OnPlatformStarted use to find the cacher
  // again.
  for (const auto& platform : _platforms) _analyticsCacherTable.try_emplace(platform.get());
  SDKLog::Info("Analytics Manager created.");
}

void AnalyticsManager::Initialize(UnifiedConsentStatus status, bool isFirstSession, engine::DateTime) {
  SDKLog::Info("Initializing Analytics Manager.");
  // Set before the loop, since a platform may finish starting inside its Initialize, and
  // OnPlatformStarted reads this flag.
  _isFirstSession = isFirstSession;
  for (const auto& platform : _platforms) {
    // Subscribing has to come before Initialize. The signal of a platform that starts at once
    // would otherwise be missed, and its cached reports would never be sent.
    platform->OnInitializeFinished.Add([this, started = platform.get()] { OnPlatformStarted(*started); });
    platform->Initialize(status);
  }
}

void AnalyticsManager::OnPlatformStarted(Platform& platform) {
  // Taking the node out of the map means that the reports are replayed once and then freed. If the
  // signal came again, there would be no node and nothing to replay.
  if (const auto cacher = _analyticsCacherTable.extract(&platform))
    cacher.mapped().ApplyCachedDataToPlatform(platform);
  if (!_isFirstSession) return;
  // Sent to this platform alone. FanOut would repeat the event on the others each time one of them
  // starts.
  platform.LogGenericEvent(FirstSessionEventName);
  // The time is taken when this platform starts and sent as text, in seconds since 1970.
  platform.SetUserProperty(FirstSessionTimeUserPropertyKey,
                           std::to_string(engine::Time::UtcNow().UnixSeconds()));
}

void AnalyticsManager::OnDataSharableChanged(UnifiedConsentStatus status) {
  // Also reaches platforms that have not started, so they must accept the call in that state.
  for (const auto& platform : _platforms) platform->DataSharableChanged(status);
}

void AnalyticsManager::OnApplicationPause(bool pause, bool) {
  for (const auto& platform : _platforms) platform->OnApplicationPause(pause);
}

Platform* AnalyticsManager::GetAnalyticsPlatform(AnalyticPlatform id) const {
  // Compares the result of PlatformID with `id`. If two platforms shared an id, the first in the
  // list would be found.
  const auto found = std::ranges::find(_platforms, id, &Platform::PlatformID);
  return found == _platforms.end() ? nullptr : found->get();
}

std::vector<std::pair<std::string, std::string>> AnalyticsManager::GetUserIdsEachPlatform() const {
  std::vector<std::pair<std::string, std::string>> ids;
  for (const auto& platform : _platforms) ids.push_back(platform->GetUserId());
  return ids;
}

void AnalyticsManager::SetUserId(const std::string& userId) {
  for (const auto& platform : _platforms) platform->SetUserId(userId);
}

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
  SDKLog::Info("Setting user property with name-value '{}' : '{}' ", name, value);
  for (const auto& platform : _platforms) {
    if (platform->IsInitialized()) platform->SetUserProperty(name, value);
  }
}

void AnalyticsManager::LogGenericEvent(const std::string& key) {
  SDKLog::Info("Sending generic log event with key '{}'", key);
  // `__func__` has static storage, so a cacher can keep the bare pointer and name the method if
  // the replay throws.
  FanOut(__func__, &Platform::LogGenericEvent, key);
}

void AnalyticsManager::LogGenericEvent(const std::string& key, AnalyticPlatform target) {
  SDKLog::Info("Sending generic {} log event with key '{}'", target, key);
  // For a platform that is not installed the lookup gives null, and Send drops the report without
  // an error.
  Send(GetAnalyticsPlatform(target), __func__, &Platform::LogGenericEvent, key);
}

void AnalyticsManager::LogGenericEventWithValue(const std::string& key, float value,
                                                const AnalyticsParams& parameters) {
  SDKLog::Info("Sending generic valued log event with key '{}'", key);
  FanOut(__func__, &Platform::LogGenericEventWithValue, key, value, parameters);
}

void AnalyticsManager::LogGenericEventWithValue(const std::string& key, float value, AnalyticPlatform target,
                                                const AnalyticsParams& parameters) {
  SDKLog::Info("Sending generic valued {} log event with key '{}'", target, key);
  Send(GetAnalyticsPlatform(target), __func__, &Platform::LogGenericEventWithValue, key, value, parameters);
}

void AnalyticsManager::LogGenericEventWithParams(const std::string& key, const AnalyticsParams& parameters) {
  SDKLog::Info("Sending generic parametered log event with key '{}'", key);
  FanOut(__func__, &Platform::LogGenericEventWithParams, key, parameters);
}

void AnalyticsManager::LogGenericEventWithParams(const std::string& key, AnalyticPlatform target,
                                                 const AnalyticsParams& parameters) {
  SDKLog::Info("Sending generic parametered {} log event with key '{}'", target, key);
  Send(GetAnalyticsPlatform(target), __func__, &Platform::LogGenericEventWithParams, key, parameters);
}

void AnalyticsManager::LogGenericEventWithParams(const std::string& key, const std::string& name,
                                                 const AnalyticsValue& value) {
  // The overload writes the log line and sends the report, so nothing is logged twice.
  LogGenericEventWithParams(key, AnalyticsParams{{name, value}});
}

void AnalyticsManager::LogLevelEvent(int levelProgressIndex, const std::string& levelId,
                                     const std::string& levelSessionId, LevelStatus status,
                                     std::optional<float> time, const AnalyticsParams& parameters) {
  SDKLog::Info("Sending level event with");
  // A missing time is passed on as an empty optional, so a platform can tell it from a time of 0.
  FanOut(__func__, &Platform::LogLevelEvent, levelProgressIndex, levelId, levelSessionId, status, time,
         parameters);
}

}  // namespace vantorel::sdk
