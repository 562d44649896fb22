// What the attribution adapter uses of the AppsFlyer SDK and of its ad-revenue add-on. Main thread only;
// callbacks and events come on a later frame.
#pragma once

#include <string>
#include <vector>

#include "sdk/core/app_tracking/app_tracking_platform_base.h"
#include "sdk/core/text/to_text.h"
#include "sdk/modules/appsflyer/appsflyer_event_handler.h"

namespace vantorel::sdk {

struct AppsFlyerConsent {
  static AppsFlyerConsent ForGDPRUser(bool dataUsage, bool adsPersonalization) {
    return {true, dataUsage, adsPersonalization};
  }
  static AppsFlyerConsent ForNonGDPRUser() { return {}; }

  std::string ToString() const {
    return fmt::format(
        "isUserSubjectToGDPR: {}, hasConsentForDataUsage: {}, hasConsentForAdsPersonalization: {}",
        ToText(isUserSubjectToGDPR), ToText(hasConsentForDataUsage), ToText(hasConsentForAdsPersonalization));
  }

  bool isUserSubjectToGDPR = false;
  // These two mean something only for a user who is subject to it.
  bool hasConsentForDataUsage = false;
  bool hasConsentForAdsPersonalization = false;
};

enum class DeepLinkStatus { FOUND, NOT_FOUND, ERROR };
VANTOREL_ENUM_NAMES(DeepLinkStatus, FOUND, NOT_FOUND, ERROR)

struct DeepLinkEventArgs {
  DeepLinkStatus status = DeepLinkStatus::NOT_FOUND;
  // The link was followed before the app was installed.
  bool isDeferred = false;
  // A JSON object, for as long as the event lasts; null when there is none.
  const engine::Json* deepLink = nullptr;
};

class AppsflyerPort {
 public:
  virtual ~AppsflyerPort() = default;

  // The callbacks go to `handler` for as long as it exists.
  virtual void initSDK(const std::string& devKey, const std::string& appId,
                       AppsflyerEventHandler& handler) = 0;
  virtual void setIsDebug(bool isDebug) = 0;
  virtual void setOneLinkCustomDomain(const std::vector<std::string>& domains) = 0;
  virtual void startSDK() = 0;

  virtual void setConsentData(const AppsFlyerConsent& consent) = 0;
  virtual void setCustomerUserId(const std::string& userId) = 0;
  virtual std::string getAppsFlyerId() = 0;
  // Has the conversion data delivered again, to the handler on the object of that name.
  virtual void getConversionData(const std::string& objectName) = 0;
  virtual void sendEvent(const std::string& eventName, const TrackingValues& values) = 0;
  // A callback's payload as a JSON object; an empty one when it cannot be read.
  virtual engine::Json CallbackStringToDictionary(const std::string& payload) = 0;

  engine::Event<const DeepLinkEventArgs&> OnDeepLinkReceived;
};

enum class MediationNetwork { IronSource, ApplovinMax };
VANTOREL_ENUM_NAMES(MediationNetwork, IronSource, ApplovinMax)

class AppsflyerAdRevenuePort {
 public:
  virtual ~AppsflyerAdRevenuePort() = default;

  virtual void start() = 0;
  virtual void setIsDebug(bool isDebug) = 0;
  virtual void logAdRevenue(const std::string& networkName, MediationNetwork mediationNetwork, double revenue,
                            const std::string& currency, const TrackingValues& additionalParameters) = 0;
};

}  // namespace vantorel::sdk
