#include "app/installed_modules.h"

#include "desktop/appsflyer/desktop_appsflyer.h"
#include "desktop/google_cmp/desktop_ump.h"
#include "desktop/phone/desktop_phone.h"
#include "sdk/modules/appsflyer/appsflyer_app_tracking_platform.h"
#include "sdk/modules/google_cmp/google_cmp_platform.h"
#include "sdk/modules/mobile_att/mobile_att_platform.h"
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
    });
  }
  Keep<DesktopPhone>(journal, PhoneFacts::FromSettings(knobs));
  ModuleTable& modules = setup.modules;

  // In-house analytics.
  modules.Bundle("com.vantorel.threnvia");

  // Ads.
  modules.Bundle("com.vantorel.ironsource");

  // Audio ads.
  modules.Bundle("com.vantorel.audiomob");
  modules.Bundle("com.vantorel.odeeo");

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
