/*
 * Fans each call out to the platforms in the list, which the constructor builds with a dummy as
 * the fallback type. Nothing is stored here: user id, keys and log lines go straight through,
 * whether or not a platform is ready. The manager's own keys are written when a platform reports
 * ready, and the network key again at each change of network.
 */
#include "sdk/core/crash/crash_monitoring_manager.h"

#include "sdk/core/common/platform_lookup.h"
#include "sdk/core/crash/dummy_crash_monitoring_platform.h"
#include "sdk/core/device/device_utils.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

// Shared by the first write and the later updates, so that a change overwrites the value instead
// of adding a second key.
constexpr const char* NetworkKey = "NetworkReachability";

void SetDefaultKeys(CrashMonitoringPlatformBase& platform) {
  platform.SetCustomKey(NetworkKey, CrashMonitoringManager::GetNetworkStatus(Network::Reachability()));
  platform.SetCustomKey("StoreName", DeviceUtils::StoreName());
}

}  // namespace

CrashMonitoringManager::CrashMonitoringManager(SdkContext& context)
    : ManagerBase(context, "CrashMonitoringManager"),
      PlatformList(CreatePlatformList<CrashMonitoringPlatformBase, DummyCrashMonitoringPlatform>(
          context, ModuleType::CrashMonitoring, "crash monitoring", "CrashMonitoringManager")) {}

// The wording belongs to the crash reports and differs from DeviceUtils::GetConnectivity: a
// carrier network is "Carrier" here and "Network" there.
std::string CrashMonitoringManager::GetNetworkStatus(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable: return "NoInternet";
    case NetworkReachability::CarrierNetwork: return "Carrier";
    case NetworkReachability::LocalAreaNetwork: return "Wifi";
  }
  // Reached only by a value outside the three enumerators.
  return "Unknown";
}

void CrashMonitoringManager::Initialize(UnifiedConsentStatus consentStatus, bool, DateTime) {
  SDKLog::Info("Initializing Crash Monitoring Manager.");
  for (const auto& platform : _platforms) {
    // Added before Initialize, because a platform may finish inside that call, as the dummy does,
    // and would then miss its keys. The capture binds to the platform itself, not to the list's
    // pointer to it.
    platform->OnInitializeFinished.Add([&ready = *platform] { SetDefaultKeys(ready); });
    platform->Initialize(consentStatus);
  }
}

void CrashMonitoringManager::SetUserId(const std::string& userId) {
  for (const auto& platform : _platforms) platform->SetUserId(userId);
}

void CrashMonitoringManager::LogCustomException(const std::exception& exception) {
  for (const auto& platform : _platforms) platform->LogCustomException(exception);
}

void CrashMonitoringManager::SetCustomKey(const std::string& key, const std::string& value) {
  for (const auto& platform : _platforms) platform->SetCustomKey(key, value);
}

void CrashMonitoringManager::SetCustomLog(const std::string& message) {
  for (const auto& platform : _platforms) platform->SetCustomLog(message);
}

void CrashMonitoringManager::OnDataSharableChanged(UnifiedConsentStatus status) {
  for (const auto& platform : _platforms) platform->DataSharableChanged(status);
}

void CrashMonitoringManager::OnNetworkReachabilityChanged(NetworkReachability, NetworkReachability now) {
  // The earlier state is ignored, as the key holds just the current one.
  SetCustomKey(NetworkKey, GetNetworkStatus(now));
}

}  // namespace vantorel::sdk
