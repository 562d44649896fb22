#pragma once

#include <memory>
#include <vector>

namespace vantorel::sdk {

class AdManager;
class AnalyticsManager;
class AppTrackingManager;
class AudioAdManager;
class AuthenticationsManager;
class BackendServiceManager;
class CrashMonitoringManager;
class DataCollectionManager;
class HelpDeskManager;
class ManagerBase;
class NativeAdManager;
class NotificationManager;
class RemoteConfigManager;
class SocialGroupManager;
class ThrenviaManager;
struct SdkContext;

// The root's fourteen managers.
struct Managers {
  Managers();
  ~Managers();

  // In the order of the fields, so that a platform's constructor finds the managers above its own.
  void Create(SdkContext& context);

  std::unique_ptr<DataCollectionManager> dataCollection;
  std::unique_ptr<CrashMonitoringManager> crashMonitoring;
  std::unique_ptr<RemoteConfigManager> remoteConfig;
  std::unique_ptr<AdManager> ads;
  std::unique_ptr<NativeAdManager> nativeAds;
  std::unique_ptr<AudioAdManager> audioAds;
  std::unique_ptr<AppTrackingManager> appTracking;
  std::unique_ptr<AnalyticsManager> analytics;
  std::unique_ptr<NotificationManager> notifications;
  std::unique_ptr<AuthenticationsManager> authentication;
  std::unique_ptr<BackendServiceManager> backendService;
  std::unique_ptr<SocialGroupManager> socialGroup;
  std::unique_ptr<ThrenviaManager> threnvia;
  std::unique_ptr<HelpDeskManager> helpDesk;

  // In the order in which they are started and told of everything; empty until all have been created.
  std::vector<ManagerBase*> all;
};

}  // namespace vantorel::sdk
