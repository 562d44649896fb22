#include "sdk/core/analytics/analytics_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "sdk/core/analytics/dummy_analytics_platform.h"
#include "sdk/core/common/platform_lookup.h"

namespace vantorel::sdk {

using Platform = AnalyticsPlatformBase;

AnalyticsManager::AnalyticsManager(SdkContext& context)
    : ManagerBase(context, "AnalyticsManager", ManagerInitializeTime::ConsentResult) {
  for (auto& platform : CreatePlatformList<Platform, DummyAnalyticsPlatform>(
           context, ModuleType::Analytic, "analytics", "AnalyticsManager")) {
    _outlets.push_back({std::move(platform), std::make_unique<AnalyticsCacher>()});
  }
  SDKLog::Info("Analytics Manager created.");
}

void AnalyticsManager::Initialize(UnifiedConsentStatus status, bool isFirstSession, engine::DateTime) {
  SDKLog::Info("Initializing Analytics Manager.");
  _isFirstSession = isFirstSession;
  for (Outlet& outlet : _outlets) {
    outlet.platform->OnInitializeFinished.Add([this, &outlet] { OnPlatformStarted(outlet); });
    outlet.platform->Initialize(status);
  }
}

void AnalyticsManager::OnPlatformStarted(Outlet& outlet) {
  if (const auto cacher = std::move(outlet.cacher)) cacher->ApplyCachedDataToPlatform(*outlet.platform);
  if (!_isFirstSession) return;
  outlet.platform->LogGenericEvent(FirstSessionEventName);
  outlet.platform->SetUserProperty(FirstSessionTimeUserPropertyKey,
                                   std::to_string(engine::Time::UtcNow().UnixSeconds()));
}

void AnalyticsManager::OnDataSharableChanged(UnifiedConsentStatus status) {
  for (const Outlet& outlet : _outlets) outlet.platform->DataSharableChanged(status);
}

void AnalyticsManager::OnApplicationPause(bool pause, bool) {
  for (const Outlet& outlet : _outlets) outlet.platform->OnApplicationPause(pause);
}

const AnalyticsManager::Outlet* AnalyticsManager::Find(AnalyticPlatform id) const {
  const auto found =
      std::ranges::find(_outlets, id, [](const Outlet& outlet) { return outlet.platform->PlatformID(); });
  return found == _outlets.end() ? nullptr : &*found;
}

Platform* AnalyticsManager::GetAnalyticsPlatform(AnalyticPlatform id) const {
  const Outlet* outlet = Find(id);
  return outlet ? outlet->platform.get() : nullptr;
}

std::optional<std::string> AnalyticsManager::GetPlatformID(int index) const {
  if (!IsIndex(index)) return std::nullopt;
  return NameOf(_outlets[index].platform->PlatformID());
}

bool AnalyticsManager::GetPlatformInitializeStatus(int index) const {
  return IsIndex(index) && _outlets[index].platform->IsInitialized();
}

std::vector<std::pair<std::string, std::string>> AnalyticsManager::GetUserIdsEachPlatform() const {
  std::vector<std::pair<std::string, std::string>> ids;
  for (const Outlet& outlet : _outlets) ids.push_back(outlet.platform->GetUserId());
  return ids;
}

void AnalyticsManager::SetUserId(const std::string& userId) {
  for (const Outlet& outlet : _outlets) outlet.platform->SetUserId(userId);
}

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
  SDKLog::Info("Setting user property with name-value '{}' : '{}' ", name, value);
  for (const Outlet& outlet : _outlets) {
    if (outlet.platform->IsInitialized()) outlet.platform->SetUserProperty(name, value);
  }
}

void AnalyticsManager::LogGenericEvent(const std::string& key) {
  SDKLog::Info("Sending generic log event with key '{}'", key);
  FanOut(__func__, &Platform::LogGenericEvent, key);
}

void AnalyticsManager::LogGenericEvent(const std::string& key, AnalyticPlatform target) {
  SDKLog::Info("Sending generic {} log event with key '{}'", target, key);
  if (const Outlet* outlet = Find(target)) Send(*outlet, __func__, &Platform::LogGenericEvent, key);
}

void AnalyticsManager::LogGenericEventWithValue(const std::string& key, float value,
                                                const AnalyticsParams& parameters) {
  SDKLog::Info("Sending generic valued log event with key '{}'", key);
  FanOut(__func__, &Platform::LogGenericEventWithValue, key, value, parameters);
}

void AnalyticsManager::LogGenericEventWithValue(const std::string& key, float value, AnalyticPlatform target,
                                                const AnalyticsParams& parameters) {
  SDKLog::Info("Sending generic valued {} log event with key '{}'", target, key);
  if (const Outlet* outlet = Find(target)) {
    Send(*outlet, __func__, &Platform::LogGenericEventWithValue, key, value, parameters);
  }
}

void AnalyticsManager::LogGenericEventWithParams(const std::string& key, const AnalyticsParams& parameters) {
  SDKLog::Info("Sending generic parametered log event with key '{}'", key);
  FanOut(__func__, &Platform::LogGenericEventWithParams, key, parameters);
}

void AnalyticsManager::LogGenericEventWithParams(const std::string& key, AnalyticPlatform target,
                                                 const AnalyticsParams& parameters) {
  SDKLog::Info("Sending generic parametered {} log event with key '{}'", target, key);
  if (const Outlet* outlet = Find(target)) {
    Send(*outlet, __func__, &Platform::LogGenericEventWithParams, key, parameters);
  }
}

void AnalyticsManager::LogGenericEventWithParams(const std::string& key, const std::string& name,
                                                 const AnalyticsValue& value) {
  LogGenericEventWithParams(key, AnalyticsParams{{name, value}});
}

void AnalyticsManager::LogLevelEvent(int levelProgressIndex, const std::string& levelId,
                                     const std::string& levelSessionId, LevelStatus status,
                                     std::optional<float> time, const AnalyticsParams& parameters) {
  SDKLog::Info("Sending level event with");
  FanOut(__func__, &Platform::LogLevelEvent, levelProgressIndex, levelId, levelSessionId, status, time,
         parameters);
}

}  // namespace vantorel::sdk
