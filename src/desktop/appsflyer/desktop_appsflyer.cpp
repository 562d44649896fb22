/*
 * Plays the attribution service: it writes the calls it gets to the journal and answers from its
 * knobs. `initSDK` keeps the handler, and `startSDK` queues the deep link and then the conversion
 * data, so that both arrive after the call has returned. Conversion data goes to the handler, deep
 * links to the listeners of `OnDeepLinkReceived`. The ad-revenue class only records.
 */
#include "desktop/appsflyer/desktop_appsflyer.h"

#include "desktop/next_frame.h"
#include "engine/io/network.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene_object.h"
#include "sdk/core/utilities/utils.h"

namespace vantorel::desktop {

using namespace engine;
using namespace sdk;

namespace {

constexpr const char* Service = "appsflyer";
constexpr const char* AdRevenueService = "appsflyer_ad_revenue";
// Renaming this key would give every existing install a new id and make its next launch count as
// the first.
constexpr const char* InstallIdKey = "Desktop_AppsflyerId";

Json ToObject(const TrackingValues& values) {
  Json object = Json::object();
  for (const auto& [key, value] : values) object[key] = value;
  return object;
}

void ReadObject(const JsonReader& knobs, std::string_view key, Json& field) {
  const auto member = knobs.Find(key);
  if (!member) return;
  if (!member->Value().is_object()) member->Fail("expected an object");
  // Replaces the whole object and merges nothing: a `ConversionData` of {"campaign": "x"} drops
  // the default "af_status".
  field = member->Value();
}

}  // namespace

AppsflyerKnobs AppsflyerKnobs::FromSettings(const std::vector<JsonReader>& desktopSections) {
  AppsflyerKnobs knobs;
  for (const JsonReader& section : desktopSections) {
    const auto own = section.Find("Appsflyer");
    if (!own) continue;
    own->AllowOnly({"ConversionData", "FailConversionData", "DeepLink", "DeepLinkIsDeferred"});
    ReadObject(*own, "ConversionData", knobs.ConversionData);
    own->Read("FailConversionData", knobs.FailConversionData);
    ReadObject(*own, "DeepLink", knobs.DeepLink);
    own->Read("DeepLinkIsDeferred", knobs.DeepLinkIsDeferred);
  }
  return knobs;
}

// The unnamed first argument is the developer key, which is kept out of the journal.
void DesktopAppsflyer::initSDK(const std::string&, const std::string& appId, AppsflyerEventHandler& handler) {
  _journal.Record(Service, "initSDK", appId, handler.Object().Name());
  _handler = handler;
}

void DesktopAppsflyer::setIsDebug(bool isDebug) { _journal.Record(Service, "setIsDebug", isDebug); }

void DesktopAppsflyer::setOneLinkCustomDomain(const std::vector<std::string>& domains) {
  _journal.Record(Service, "setOneLinkCustomDomain", domains);
}

void DesktopAppsflyer::startSDK() {
  _journal.Record(Service, "startSDK");
  _isStarted = true;
  // Stands before the conversion data so that the link is queued first.
  if (!knobs.DeepLink.is_null()) OpenDeepLink(knobs.DeepLink, knobs.DeepLinkIsDeferred);
  OnNextFrame([this] { DeliverConversionData(); });
}

void DesktopAppsflyer::setConsentData(const AppsFlyerConsent& consent) {
  Json fields{{"isUserSubjectToGDPR", consent.isUserSubjectToGDPR}};
  // The two consents are recorded only for a user under GDPR; for others the journal shows just
  // the first field.
  if (consent.isUserSubjectToGDPR) {
    fields["hasConsentForDataUsage"] = consent.hasConsentForDataUsage;
    fields["hasConsentForAdsPersonalization"] = consent.hasConsentForAdsPersonalization;
  }
  _journal.Record(Service, "setConsentData", fields);
}

void DesktopAppsflyer::setCustomerUserId(const std::string& userId) {
  _journal.Record(Service, "setCustomerUserId", userId);
}

std::string DesktopAppsflyer::getAppsFlyerId() {
  _journal.Record(Service, "getAppsFlyerId");
  return InstallId();
}

// The flag stays set for the rest of the launch that made the id. If `getAppsFlyerId` makes it,
// the conversion data delivered later still reports a first launch; in the next launch the key
// exists and the flag stays false.
std::string DesktopAppsflyer::InstallId() {
  if (!Preferences::HasKey(InstallIdKey)) {
    Preferences::SetString(InstallIdKey, Utils::GenerateUUID());
    _isFirstLaunch = true;
  }
  return Preferences::GetString(InstallIdKey);
}

void DesktopAppsflyer::getConversionData(const std::string& objectName) {
  _journal.Record(Service, "getConversionData", objectName);
  // Before the start the request is only recorded, and `startSDK` makes the delivery. After it,
  // each request brings one more.
  if (_isStarted) OnNextFrame([this] { DeliverConversionData(); });
}

void DesktopAppsflyer::DeliverConversionData() {
  if (!_handler) return;
  // The network is checked at delivery. A failure returns before the id is made, so a first launch
  // without a network does not use up the mark, unless `getAppsFlyerId` has already made the id.
  if (knobs.FailConversionData || !Network::IsReachable()) {
    return _handler->onConversionDataFail("The attribution service cannot be reached.");
  }
  // Making the id is what marks the first launch.
  InstallId();
  Json data = knobs.ConversionData;
  // `emplace` leaves an existing key alone, so an "is_first_launch" in the knobs wins over the
  // real flag. `data` is a copy, so the knobs stay as they were for the next delivery.
  data.emplace("is_first_launch", _isFirstLaunch);
  _handler->onConversionDataSuccess(DumpJson(data));
}

void DesktopAppsflyer::sendEvent(const std::string& eventName, const TrackingValues& values) {
  _journal.Record(Service, "sendEvent", eventName, ToObject(values));
}

Json DesktopAppsflyer::CallbackStringToDictionary(const std::string& payload) {
  _journal.Record(Service, "CallbackStringToDictionary", payload);
  const std::optional<Json> parsed = ParseJson(payload);
  // Text that does not parse, or parses to something other than an object, such as [1], gives an
  // empty object.
  return parsed && parsed->is_object() ? *parsed : Json::object();
}

void DesktopAppsflyer::OpenDeepLink(Json parameters, bool isDeferred, DeepLinkStatus status) {
  OnNextFrame([this, parameters = std::move(parameters), isDeferred, status] {
    // Tested when the link is delivered, so one opened shortly before `startSDK` in the same frame
    // still arrives.
    if (!_isStarted) return;
    // A link is resolved by the service.
    if (!Network::IsReachable()) return OnDeepLinkReceived.Raise({.status = DeepLinkStatus::ERROR});
    // The pointer leads into this lambda's own copy, so a listener that needs the parameters after
    // the event must copy them.
    OnDeepLinkReceived.Raise({status, isDeferred, parameters.is_object() ? &parameters : nullptr});
  });
}

void DesktopAppsflyerAdRevenue::start() { _journal.Record(AdRevenueService, "start"); }

void DesktopAppsflyerAdRevenue::setIsDebug(bool isDebug) {
  _journal.Record(AdRevenueService, "setIsDebug", isDebug);
}

void DesktopAppsflyerAdRevenue::logAdRevenue(const std::string& networkName,
                                             MediationNetwork mediationNetwork, double revenue,
                                             const std::string& currency,
                                             const TrackingValues& additionalParameters) {
  _journal.Record(AdRevenueService, "logAdRevenue", networkName, NameOf(mediationNetwork), revenue, currency,
                  ToObject(additionalParameters));
}

}  // namespace vantorel::desktop
