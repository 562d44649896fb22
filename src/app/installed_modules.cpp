#include "app/installed_modules.h"

#include "desktop/appsflyer/desktop_appsflyer.h"
#include "desktop/audiomob/desktop_audio_mob.h"
#include "desktop/google_cmp/desktop_ump.h"
#include "desktop/ironsource/desktop_ad_quality.h"
#include "desktop/ironsource/desktop_amazon.h"
#include "desktop/ironsource/desktop_iron_source.h"
#include "desktop/odeeo/desktop_odeeo.h"
#include "desktop/phone/desktop_phone.h"
#include "sdk/modules/appsflyer/appsflyer_app_tracking_platform.h"
#include "sdk/modules/audiomob/audio_mob_audio_ad_platform.h"
#include "sdk/modules/google_cmp/google_cmp_platform.h"
#include "sdk/modules/ironsource/iron_source_ad_platform.h"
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
// platforms, the one that stands first here is served first.
InstalledModules::InstalledModules(SdkSetup& setup, Journal& journal,
                                   [[maybe_unused]] const std::optional<JsonReader>& remoteConfig) {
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
    });
  }
  Keep<DesktopPhone>(journal, PhoneFacts::FromSettings(knobs));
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
  modules.Bundle("com.vantorel.firebase.remoteconfig");
  modules.Bundle("com.vantorel.firebase.crashlytics");

  // Analytics.
  modules.Bundle("com.vantorel.firebase.analytics");
  modules.Bundle("com.vantorel.facebook.analytics");
  modules.Bundle("com.vantorel.gameanalytics");

  // Consent.
  modules.Bundle("com.vantorel.consent")
      .Add<GDPRPlatformBase, VantorelGDPRPlatform>(
          "Vantorel.ZividiruvAVE.Modules.Consent.VantorelGDPRPlatform")
      .Add<ATTPlatformBase, MobileATTPlatform>("Vantorel.ZividiruvAVE.Modules.Consent.MobileATTPlatform")
      .Add<CMPPlatformBase, GoogleCMPPlatform>("Vantorel.ZividiruvAVE.Modules.Consent.GoogleCMPPlatform",
                                               Keep<DesktopUmp>(journal, UmpKnobs::FromSettings(knobs)));

  // Notifications.
  modules.Bundle("com.vantorel.localnotification");
  modules.Bundle("com.vantorel.firebase.messaging");
}

// The newest first, since it may use an older one.
InstalledModules::~InstalledModules() {
  while (!_standIns.empty()) _standIns.pop_back();
}

}  // namespace voravelle
