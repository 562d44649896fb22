#include "app/installed_modules.h"

#include "desktop/appsflyer/desktop_appsflyer.h"
#include "desktop/audiomob/desktop_audio_mob.h"
#include "desktop/facebook/desktop_facebook.h"
#include "desktop/firebase/desktop_crashlytics.h"
#include "desktop/firebase/desktop_firebase.h"
#include "desktop/firebase/desktop_firebase_analytics.h"
#include "desktop/firebase/desktop_messaging.h"
#include "desktop/firebase/desktop_remote_config.h"
#include "desktop/game_analytics/desktop_game_analytics.h"
#include "desktop/google_cmp/desktop_ump.h"
#include "desktop/ironsource/desktop_ad_quality.h"
#include "desktop/ironsource/desktop_amazon.h"
#include "desktop/ironsource/desktop_iron_source.h"
#include "desktop/local_notification/desktop_notification_service.h"
#include "desktop/odeeo/desktop_odeeo.h"
#include "desktop/phone/desktop_phone.h"
#include "sdk/modules/appsflyer/appsflyer_app_tracking_platform.h"
#include "sdk/modules/audiomob/audio_mob_audio_ad_platform.h"
#include "sdk/modules/facebook_analytics/facebook_analytics_platform.h"
#include "sdk/modules/firebase_analytics/firebase_analytics_platform.h"
#include "sdk/modules/firebase_crashlytics/firebase_crash_monitoring_platform.h"
#include "sdk/modules/firebase_messaging/firebase_remote_notification_platform.h"
#include "sdk/modules/firebase_remote_config/ab_remote_configs.h"
#include "sdk/modules/firebase_remote_config/firebase_remote_config_platform.h"
#include "sdk/modules/game_analytics/game_analytics_platform.h"
#include "sdk/modules/google_cmp/google_cmp_platform.h"
#include "sdk/modules/ironsource/iron_source_ad_platform.h"
#include "sdk/modules/local_notification/mobile_local_notification_platform.h"
#include "sdk/modules/mobile_att/mobile_att_platform.h"
#include "sdk/modules/odeeo/odeeo_audio_ad_platform.h"
#include "sdk/modules/threnvia/threnvia_analytics_platform.h"
#include "sdk/modules/threnvia/threnvia_platform.h"
#include "sdk/modules/vantorel_gdpr/vantorel_gdpr_platform.h"

namespace voravelle {

using namespace engine;
using namespace sdk;
using namespace vantorel::desktop;

// A bundle's name is its `packageBundle` in assets/ProductionPackageInfo.json. Of a service with several
// platforms, the one that stands first here is served first. A module's checks of its set-up stand with it.
InstalledModules::InstalledModules(SdkSetup& setup, Journal& journal,
                                   const std::optional<JsonReader>& remoteConfig) {
  const std::vector<JsonReader> knobs = setup.settings ? setup.settings->Desktop : std::vector<JsonReader>();
  for (const JsonReader& section : knobs) {
    section.AllowOnly({
        "Appsflyer",
        "ConsentForm",
        "Phone",
        "IronSource",
        "AdQuality",
        "Amazon",
        "AudioMob",
        "Odeeo",
        "Firebase",
        "Facebook",
        "GameAnalytics",
    });
  }
  DesktopPhone& phone = Keep<DesktopPhone>(journal, PhoneFacts::FromSettings(knobs));
  ModuleTable& modules = setup.modules;

  // In-house analytics.
  modules.Bundle("com.vantorel.threnvia")
      .Add<ThrenviaPlatformBase, threnvia::ThrenviaPlatform>(threnvia::ThrenviaPlatform::FullName)
      .Add<AnalyticsPlatformBase, threnvia::ThrenviaAnalyticsPlatform>(
          threnvia::ThrenviaAnalyticsPlatform::FullName);

  // Ads.
  const auto tuned = [&knobs](auto& standIn) -> auto& {
    standIn.ReadKnobs(knobs);
    return standIn;
  };
  // C++ does not fix the order in which these three arguments are evaluated, so their order in
  // `_standIns` is open too. That does no harm as long as none of the three is given another; if
  // one were, it would have to be made in a statement of its own, as `firebase` is below.
  modules.Bundle("com.vantorel.ironsource")
      .Add<AdPlatformBase, IronSourceAdPlatform>("Vantorel.ZividiruvAVE.Production.Ads.IronSourceAdPlatform",
                                                 tuned(Keep<DesktopIronSource>(journal)),
                                                 tuned(Keep<DesktopAdQuality>(journal)),
                                                 tuned(Keep<DesktopAmazon>(journal)));

  // Audio ads.
  modules.Bundle("com.vantorel.audiomob")
      .Add<AudioAdPlatformBase, AudioMobAudioAdPlatform>(
          "Vantorel.ZividiruvAVE.Production.AudioAds.AudioMobAudioAdPlatform",
          tuned(Keep<DesktopAudioMob>(journal)));
  // Second of the two audio ad platforms, so it ranks behind AudioMob. Swapping the two blocks
  // would swap their rank.
  modules.Bundle("com.vantorel.odeeo")
      .Add<AudioAdPlatformBase, OdeeoAudioAdPlatform>(
          "Vantorel.ZividiruvAVE.Production.AudioAds.OdeeoAudioAdPlatform",
          tuned(Keep<DesktopOdeeo>(journal)));

  // Attribution.
  modules.Bundle("com.vantorel.appsflyer")
      .Add<AppTrackingPlatformBase, AppsflyerAppTrackingPlatform>(
          "Vantorel.ZividiruvAVE.Modules.Appsflyer.AppsflyerAppTrackingPlatform",
          Keep<DesktopAppsflyer>(journal, AppsflyerKnobs::FromSettings(knobs)),
          Keep<DesktopAppsflyerAdRevenue>(journal));

  // Remote configuration and crash reports.
  auto& firebase = Keep<DesktopFirebase>(journal, FirebaseKnobs::FromSettings(knobs));
  modules.Bundle("com.vantorel.firebase.remoteconfig")
      .Add<RemoteConfigPlatformBase, FirebaseRemoteConfigPlatform>(
          "Vantorel.ZividiruvAVE.Modules.Firebase.FirebaseRemoteConfigPlatform", firebase,
          Keep<DesktopRemoteConfig>(journal, firebase.knobs, remoteConfig));
  // Remote keys go into a list of the set-up and not into the module table, so a module that
  // brings keys needs such a line beside its bundle.
  setup.remoteConfigClasses.push_back(&ABRemoteConfigs::Keys);
  modules.Bundle("com.vantorel.firebase.crashlytics")
      .Add<CrashMonitoringPlatformBase, FirebaseCrashMonitoringPlatform>(
          "Vantorel.ZividiruvAVE.Modules.Firebase.FirebaseCrashMonitoringPlatform", firebase,
          Keep<DesktopCrashlytics>(journal));

  // Analytics.
  modules.Bundle("com.vantorel.firebase.analytics")
      .Add<AnalyticsPlatformBase, FirebaseAnalyticsPlatform>(
          "Vantorel.ZividiruvAVE.Modules.Firebase.FirebaseAnalyticsPlatform", firebase,
          Keep<DesktopFirebaseAnalytics>(journal));
  // Analytics platforms rank across bundles by their place in this constructor: Threnvia,
  // Firebase, Facebook, then GameAnalytics.
  modules.Bundle("com.vantorel.facebook.analytics")
      .Add<AnalyticsPlatformBase, FacebookAnalyticsPlatform>(
          "Vantorel.ZividiruvAVE.Modules.Facebook.FacebookAnalyticsPlatform",
          Keep<DesktopFacebook>(journal, FacebookKnobs::FromSettings(knobs)));
  auto& gameAnalytics = Keep<DesktopGameAnalytics>(journal, GameAnalyticsKnobs::FromSettings(knobs));
  modules.Bundle("com.vantorel.gameanalytics")
      .Add<AnalyticsPlatformBase, GameAnalyticsPlatform>(
          "Vantorel.ZividiruvAVE.Modules.GameAnalytics.GameAnalyticsPlatform", gameAnalytics)
      .AddCheck<GameAnalyticsIntegrationCheck>(
          "Vantorel.ZividiruvAVE.Modules.GameAnalytics.GameAnalyticsIntegrationCheck", gameAnalytics);

  // Consent.
  modules.Bundle("com.vantorel.consent")
      .Add<GDPRPlatformBase, VantorelGDPRPlatform>(
          "Vantorel.ZividiruvAVE.Modules.Consent.VantorelGDPRPlatform")
      .Add<ATTPlatformBase, MobileATTPlatform>("Vantorel.ZividiruvAVE.Modules.Consent.MobileATTPlatform")
      .Add<CMPPlatformBase, GoogleCMPPlatform>("Vantorel.ZividiruvAVE.Modules.Consent.GoogleCMPPlatform",
                                               Keep<DesktopUmp>(journal, UmpKnobs::FromSettings(knobs)));

  // Notifications.
  modules.Bundle("com.vantorel.localnotification")
      .Add<LocalNotificationPlatformBase, MobileLocalNotificationPlatform>(
          "Vantorel.ZividiruvAVE.Modules.Notification.MobileLocalNotificationPlatform",
          Keep<DesktopNotificationService>(journal, phone));
  modules.Bundle("com.vantorel.firebase.messaging")
      .Add<RemoteNotificationPlatformBase, FirebaseRemoteNotificationPlatform>(
          "Vantorel.ZividiruvAVE.Modules.Firebase.FirebaseRemoteNotificationPlatform", firebase,
          Keep<DesktopMessaging>(journal, firebase.knobs));
}

// The newest first, since it may use an older one.
InstalledModules::~InstalledModules() {
  while (!_standIns.empty()) _standIns.pop_back();
}

}  // namespace voravelle
