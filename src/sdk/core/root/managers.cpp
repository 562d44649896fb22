/*
 * Builds the managers one by one, handing some of them references to earlier ones, and then lists
 * them all for whoever starts and notifies them. The unique pointers own the managers; the list
 * merely points at them.
 */
#include "sdk/core/root/managers.h"

#include "sdk/core/ads/ad_manager.h"
#include "sdk/core/analytics/analytics_manager.h"
#include "sdk/core/app_tracking/app_tracking_manager.h"
#include "sdk/core/audio_ads/audio_ad_manager.h"
#include "sdk/core/authentication/authentications_manager.h"
#include "sdk/core/backend/backend_service_manager.h"
#include "sdk/core/consent/data_collection_manager.h"
#include "sdk/core/crash/crash_monitoring_manager.h"
#include "sdk/core/help_desk/help_desk_manager.h"
#include "sdk/core/native_ads/native_ad_manager.h"
#include "sdk/core/notifications/notification_manager.h"
#include "sdk/core/remote_config/remote_config_manager.h"
#include "sdk/core/social_group/social_group_manager.h"
#include "sdk/core/threnvia/threnvia_manager.h"

namespace vantorel::sdk {

Managers::Managers() = default;
// Defined here, where the manager types are complete, as unique_ptr needs that to delete them.
// Fields are destroyed in reverse, so helpDesk goes before the notifications it was given.
Managers::~Managers() = default;

void Managers::Create(SdkContext& context) {
  dataCollection = std::make_unique<DataCollectionManager>(context);
  crashMonitoring = std::make_unique<CrashMonitoringManager>(context);
  remoteConfig = std::make_unique<RemoteConfigManager>(context);
  ads = std::make_unique<AdManager>(context, *crashMonitoring);
  nativeAds = std::make_unique<NativeAdManager>(context);
  audioAds = std::make_unique<AudioAdManager>(context, *crashMonitoring);
  appTracking = std::make_unique<AppTrackingManager>(context, *dataCollection);
  analytics = std::make_unique<AnalyticsManager>(context);
  // Audio ads are built before analytics and tracking, so they receive both here and not in their
  // constructor.
  audioAds->ReportTo(*analytics, *appTracking);
  notifications = std::make_unique<NotificationManager>(context);
  authentication = std::make_unique<AuthenticationsManager>(context);
  backendService = std::make_unique<BackendServiceManager>(context, *authentication);
  socialGroup = std::make_unique<SocialGroupManager>(context);
  threnvia = std::make_unique<ThrenviaManager>(context);
  helpDesk = std::make_unique<HelpDeskManager>(context, *notifications);

  // This order is not the creation order: remoteConfig leads, and dataCollection, built first,
  // comes eleventh. A new manager must be added here too, or it is left out of everything done
  // through the list.
  all = {remoteConfig.get(),   analytics.get(),      notifications.get(),  authentication.get(),
         backendService.get(), socialGroup.get(),    threnvia.get(),       ads.get(),
         nativeAds.get(),      audioAds.get(),       dataCollection.get(), appTracking.get(),
         helpDesk.get(),       crashMonitoring.get()};
}

}  // namespace vantorel::sdk
