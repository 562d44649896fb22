#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/json_reader.h"
#include "sdk/core/device/phone.h"

namespace vantorel::desktop {

// What the stand-in for the phone answers. In a settings file: "Desktop": {"Phone": {"ApiLevel": 29}}.
struct PhoneFacts {
  // The defaults, with the locale of the environment, under the settings' `Desktop` sections.
  static PhoneFacts FromSettings(const std::vector<engine::JsonReader>& desktopSections);

  sdk::RuntimePlatform Platform = sdk::RuntimePlatform::Android;
  std::string PackageName = "com.vantorel.voravelle";
  std::string ProductName = "Voravelle";
  std::string AppVersion = VORAVELLE_APP_VERSION;
  int ApiLevel = 34;
  std::string Manufacturer = "Generic";
  std::string Model = "Desktop";
  std::string LocaleCountry = "US";
  std::string LocaleLanguage = "en";
  // The installing store's package; empty for an app that came from no store.
  std::string Installer;

  // Empty for a phone without the service.
  std::string AdvertisingId = "5d3f0c1a-7b2e-4c96-8a41-0e6f9d2b7c35";
  bool LimitAdTracking = false;
  bool NotificationsEnabled = true;
  float Volume = 1;

  // The error codes that the two steps of the review flow end with; empty for success.
  std::string ReviewRequestError;
  std::string ReviewLaunchError;
  // The names of the calls that throw PhoneError, as the journal has them.
  std::vector<std::string> FailingCalls;
};

}  // namespace vantorel::desktop
