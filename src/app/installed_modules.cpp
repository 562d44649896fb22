#include "app/installed_modules.h"

#include "desktop/phone/desktop_phone.h"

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
  modules.Bundle("com.vantorel.appsflyer");

  // Remote configuration and crash reports.
  modules.Bundle("com.vantorel.firebase.remoteconfig");
  modules.Bundle("com.vantorel.firebase.crashlytics");

  // Analytics.
  modules.Bundle("com.vantorel.firebase.analytics");
  modules.Bundle("com.vantorel.facebook.analytics");
  modules.Bundle("com.vantorel.gameanalytics");

  // Consent.
  modules.Bundle("com.vantorel.consent");

  // Notifications.
  modules.Bundle("com.vantorel.localnotification");
  modules.Bundle("com.vantorel.firebase.messaging");
}

// The newest first, since it may use an older one.
InstalledModules::~InstalledModules() {
  while (!_standIns.empty()) _standIns.pop_back();
}

}  // namespace voravelle
