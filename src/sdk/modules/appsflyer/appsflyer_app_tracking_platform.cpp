/*
 * Connects the SDK's app tracking to AppsFlyer: it starts the service, passes consent on, takes in
 * conversion data and deep links, and builds invite links. Initialize sends the calls out through
 * the two ports, and the answers come back later as events, some through the handler object below
 * the root and deep links from the port itself. HandleConversionData and HandleDeepLink both write
 * _deepLinkParamsDictionary, and _deferredDeepLinkProcessedFlag keeps the first from announcing an
 * install's link that the second has already taken.
 */
#include "sdk/modules/appsflyer/appsflyer_app_tracking_platform.h"

#include "engine/core/strings.h"
#include "engine/io/http_transport.h"
#include "sdk/core/app_tracking/payload_values.h"
#include "sdk/core/consent/data_collection_manager.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/core/user/user_utils.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

// Serves the log only. A field that the payload lacked becomes null, which keeps it apart from an
// empty text.
Json ToJson(const AppTrackingConversionData& data) {
  const auto orNull = [](const std::optional<std::string>& text) { return text ? Json(*text) : Json(); };
  return {{"Id", data.Id},
          {"Name", data.Name},
          {"NetworkName", orNull(data.NetworkName)},
          {"CampaignName", orNull(data.CampaignName)},
          {"AdSetName", orNull(data.AdSetName)},
          {"AdName", orNull(data.AdName)},
          {"IsOrganic", data.IsOrganic}};
}

}  // namespace

AppsflyerAppTrackingPlatform::AppsflyerAppTrackingPlatform(SdkContext& context, AppsflyerPort& appsflyer,
                                                           AppsflyerAdRevenuePort& adRevenue)
    : AppTrackingPlatformBase(context), _appsflyer(appsflyer), _adRevenue(adRevenue) {
  // These tokens are members of the base class, so they are assigned in the body; the initializer
  // list can name only this class's own members.
  InterstitialClickEventToken = "vt_inter_click";
  InterstitialImpressionEventToken = "vt_inter_imp";
  InterstitialMissedOpportunityEventToken = "vt_inter_miss_opp";
  RewardedImpressionEventToken = "vt_rew_imp";
  RewardedMissedOpportunityEventToken = "vt_rew_miss_opp";
  BannerImpressionEventToken = "vt_banner_imp";
  AppOpenImpressionEventToken = "vt_appopen_imp";
  AppOpenMissedOpportunityEventToken = "vt_appopen_miss_opp";
  AppOpenClickEventToken = "vt_appopen_click";
  AudioAdRewardedImpression = "audio_rew_imp";
  AudioAdSkippableImpression = "audio_skp_imp";
  AudioRewardedMissedOpportunityEventToken = "audio_rew_miss_opp";
  AudioSkippableMissedOpportunityEventToken = "audio_skp_miss_opp";
}

void AppsflyerAppTrackingPlatform::Initialize(UnifiedConsentStatus consentStatus) {
  const Settings& settings = GetSettings();
  const std::string& devKey = settings.SDKConfigs.AppsflyerDevKey;
  const std::string& appId = settings.SDKConfigs.AppsflyerAndroidAppID;
  if (devKey.empty())
    return SDKLog::Warning("Appsflyer, Appsflyer Dev Key not set canceling initialization.");
  if (appId.empty()) return SDKLog::Warning("Appsflyer, Appsflyer App Id not set canceling initialization.");

  const bool isDebug = settings.LogLevel == LogLevel::Debug;
  // The handler is created as an argument, so its object exists and its events are connected
  // before the call that receives it runs.
  _appsflyer.initSDK(devKey, appId, CreateEventHandler());
  _appsflyer.setIsDebug(isDebug);
  if (!settings.InviteLinkCustomDomains.empty())
    _appsflyer.setOneLinkCustomDomain(settings.InviteLinkCustomDomains);
  // Subscribed before startSDK(), so that a link which arrives with the start finds its handler.
  _appsflyer.OnDeepLinkReceived.Add(this, &AppsflyerAppTrackingPlatform::HandleDeepLink);
  _adRevenue.start();
  _adRevenue.setIsDebug(isDebug);
  _appsflyer.startSDK();

  SetInitialized(true);
  DataSharableChanged(consentStatus);
  SDKLog::Info("Appsflyer, app tracking initialized.");
}

// The child must carry exactly ObjectName, because getConversionData() is given that name and not
// the object. The scene object owns the handler; the returned reference does not.
AppsflyerEventHandler& AppsflyerAppTrackingPlatform::CreateEventHandler() {
  auto& handler = MonoHandler()
                      .Object()
                      .CreateChild(AppsflyerEventHandler::ObjectName)
                      .AddComponent<AppsflyerEventHandler>();
  handler.OnConversionDataSuccess.Add(this, &AppsflyerAppTrackingPlatform::HandleConversionData);
  // A failure is only logged, so conversion data from an earlier delivery stay in place.
  handler.OnConversionDataFail.Add(this, [](const std::string& error) {
    SDKLog::Warning({"Appsflyer conversion data error : {}", "OnConversionDataFail"}, error);
  });
  handler.OnAppOpenAttribution.Add(this, [](const std::string& data) {
    SDKLog::Info(
        {"Appsflyer attribution data received successfully.\nattributionData : {}", "OnAppOpenAttribution"},
        data);
  });
  handler.OnAppOpenAttributionFailure.Add(this, [](const std::string& error) {
    SDKLog::Warning({"Appsflyer attribution data error : {}", "OnAppOpenAttributionFailure"}, error);
  });
  SDKLog::Info("Appsflyer, event handler created.");
  return handler;
}

// Called at the end of Initialize and again for a change of consent. Where GDPR does not apply,
// both consent values are left out and the user is reported as a non-GDPR one.
void AppsflyerAppTrackingPlatform::DataSharableChanged(UnifiedConsentStatus consentStatus) {
  const AppsFlyerConsent consent =
      GetDataCollectionManager().GDPRApplies()
          ? AppsFlyerConsent::ForGDPRUser(consentStatus.dataSharable,
                                          consentStatus.cmpConsentResult.DataSharable())
          : AppsFlyerConsent::ForNonGDPRUser();
  SDKLog::Info("Appsflyer, DataSharableChanged - {}", consent);
  _appsflyer.setConsentData(consent);
}

// The first call may well give nothing; a later one gives what HandleConversionData has stored in
// between.
std::optional<AppTrackingConversionData> AppsflyerAppTrackingPlatform::GetAppTrackingConversionData() {
  _appsflyer.getConversionData(AppsflyerEventHandler::ObjectName);
  return _appTrackingConversionData;
}

// Stores the attribution for later queries, then falls back on the same payload for the install's
// deep link. The fallback is taken only on a first launch that is not organic, and only if no
// deferred link has come.
void AppsflyerAppTrackingPlatform::HandleConversionData(const std::string& payload) {
  SDKLog::Info("Appsflyer conversion data received successfully.\nconversionData : {}", payload);
  const Json data = _appsflyer.CallbackStringToDictionary(payload);
  // Case does not matter, so "Organic" counts. A payload without the status is taken as not
  // organic.
  const bool isOrganic = ToLower(PayloadText(data, "af_status").value_or("")) == "organic";
  _appTrackingConversionData = AppTrackingConversionData{
      .Id = AppTrackingUserId(),
      .Name = "appsflyer",
      .NetworkName = PayloadText(data, "media_source"),
      .CampaignName = PayloadText(data, "campaign"),
      .AdSetName = PayloadText(data, "adset"),
      .AdName = PayloadText(data, "adgroup_id"),
      .IsOrganic = isOrganic,
  };
  SDKLog::Info("_appTrackingConversionData : {}", ToJson(*_appTrackingConversionData));

  // The conversion data carry the link behind an install too, for when it has not come as a deep link.
  if (_deferredDeepLinkProcessedFlag || isOrganic || !PayloadFlag(data, "is_first_launch")) return;
  // Replaces the whole dictionary, so nothing of an earlier link is left. The value false agrees
  // with _deferredDeepLinkProcessedFlag, which the check above has just found unset.
  _deepLinkParamsDictionary = {{DeferredIdKey(), false}};
  for (const auto& [key, value] : data.items()) {
    // Matches anywhere in the key: "deep_link_sub10" is copied, "campaign" is not.
    if (key.find("deep_link") != key.npos) _deepLinkParamsDictionary[key] = value;
  }
  DeepLinkReceived();
}

// A link that is missing or failed leaves a single marker in the dictionary and does not reach
// DeepLinkReceived(). A found one replaces the dictionary and is announced.
void AppsflyerAppTrackingPlatform::HandleDeepLink(const DeepLinkEventArgs& link) {
  SDKLog::Info("DeepLink Status - {}", link.status);
  if (link.status == DeepLinkStatus::NOT_FOUND) {
    SDKLog::Info("OnDeepLink - Deep link not found");
    _deepLinkParamsDictionary = {{"deep_link_not_found", true}};
    return;
  }
  if (link.status != DeepLinkStatus::FOUND) {
    SDKLog::Info("OnDeepLink - Deep link error");
    _deepLinkParamsDictionary = {{"deep_link_error", true}};
    return;
  }

  SDKLog::Info("OnDeepLink - This is a {} deep link", link.isDeferred ? "deferred" : "direct");
  // Set before the check for data, so even a deferred link without any keeps HandleConversionData
  // from announcing the install a second time.
  if (link.isDeferred) _deferredDeepLinkProcessedFlag = true;
  if (!link.deepLink) return;
  _deepLinkParamsDictionary = *link.deepLink;
  _deepLinkParamsDictionary[DeferredIdKey()] = _deferredDeepLinkProcessedFlag;
  SDKLog::Info("OnDeepLink - {}", _deepLinkParamsDictionary);
  DeepLinkReceived();
}

// Appends the user's constant id as referrer and then the caller's parameters. For the id U1 and a
// parameter level of 3 the added text is "?deep_link_sub10=U1&level=3". Without a template,
// referenceToken is left as it was.
std::string AppsflyerAppTrackingPlatform::GenerateInviteLink(const TrackingValues& parameters,
                                                             std::string& referenceToken) {
  std::string link = ToLower(GetSettings().InviteLinkTemplate);
  if (link.empty()) {
    SDKLog::Error("Appsflyer, Invite Link Template not set, so no invite link can be made.");
    return "";
  }
  if (!link.starts_with("https://") && !link.starts_with("http://")) link.insert(0, "https://");

  referenceToken = UserUtils::ConstantUserId();
  // The question mark is always added, so the template must not bring a query of its own.
  link += "?" + DeepLinkReferrerIdKey() + "=" + UrlEncode(referenceToken);
  for (const auto& [key, value] : parameters) {
    // This key already holds the referrer. A caller's value for it is dropped with an error, and
    // the other parameters still go in.
    if (key == DeepLinkReferrerIdKey()) {
      SDKLog::Error("Don't use {} parameter!", key);
    } else {
      link += "&" + UrlEncode(key) + "=" + UrlEncode(value);
    }
  }
  return link;
}

}  // namespace vantorel::sdk
