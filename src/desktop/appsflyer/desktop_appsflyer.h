// The stand-in for the AppsFlyer SDK and its ad-revenue add-on, for one launch. Once started, it reports the
// knobs' deep link, if they have one, and then their conversion data. Its install id stays in the
// preferences. Main thread only.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "desktop/journal.h"
#include "engine/io/json_reader.h"
#include "sdk/modules/appsflyer/appsflyer_port.h"

namespace vantorel::desktop {

// In a settings file: "Desktop": {"Appsflyer": {"ConversionData": {"af_status": "Non-organic"}}}.
struct AppsflyerKnobs {
  static AppsflyerKnobs FromSettings(const std::vector<engine::JsonReader>& desktopSections);

  // "is_first_launch" is added when it is absent.
  engine::Json ConversionData = {{"af_status", "Organic"}};
  bool FailConversionData = false;
  // The parameters of the link that opened the app; null when none did.
  engine::Json DeepLink;
  bool DeepLinkIsDeferred = false;
};

class DesktopAppsflyer final : public sdk::AppsflyerPort {
 public:
  explicit DesktopAppsflyer(Journal& journal, AppsflyerKnobs initialKnobs = {})
      : knobs(std::move(initialKnobs)), _journal(journal) {}

  void initSDK(const std::string& devKey, const std::string& appId,
               sdk::AppsflyerEventHandler& handler) override;
  void setIsDebug(bool isDebug) override;
  void setOneLinkCustomDomain(const std::vector<std::string>& domains) override;
  void startSDK() override;
  void setConsentData(const sdk::AppsFlyerConsent& consent) override;
  void setCustomerUserId(const std::string& userId) override;
  std::string getAppsFlyerId() override;
  void getConversionData(const std::string& objectName) override;
  void sendEvent(const std::string& eventName, const sdk::TrackingValues& values) override;
  engine::Json CallbackStringToDictionary(const std::string& payload) override;

  // The user follows a link while the app runs. `parameters` is an object, or null. Lost before the start.
  void OpenDeepLink(engine::Json parameters, bool isDeferred = false,
                    sdk::DeepLinkStatus status = sdk::DeepLinkStatus::FOUND);

  AppsflyerKnobs knobs;

 private:
  std::string InstallId();
  void DeliverConversionData();

  Journal& _journal;
  engine::Handle<sdk::AppsflyerEventHandler> _handler;
  bool _isStarted = false;
  bool _isFirstLaunch = false;
};

class DesktopAppsflyerAdRevenue final : public sdk::AppsflyerAdRevenuePort {
 public:
  explicit DesktopAppsflyerAdRevenue(Journal& journal) : _journal(journal) {}

  void start() override;
  void setIsDebug(bool isDebug) override;
  void logAdRevenue(const std::string& networkName, sdk::MediationNetwork mediationNetwork, double revenue,
                    const std::string& currency, const sdk::TrackingValues& additionalParameters) override;

 private:
  Journal& _journal;
};

}  // namespace vantorel::desktop
