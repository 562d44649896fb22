// The events and the revenue reports that the adapter sends.
#include <algorithm>
#include <stdexcept>

#include "engine/core/strings.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/core/utilities/utils.h"
#include "sdk/modules/appsflyer/appsflyer_app_tracking_platform.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

// Sent as the currency of every revenue report here. No amount is converted, so callers must pass
// dollars.
constexpr const char* Currency = "USD";

// What the two revenue channels call an ad platform.
struct Mediator {
  // Compared exactly with the id given to TrackAdRevenueEvent: "Applovin MAX" is found, "applovin
  // max" is not.
  std::string_view platformID;
  const char* mediatedName;
  MediationNetwork network;
};

// A further ad platform needs a row with both names, one for the plain event and one for the ad
// revenue port; without a row TrackAdRevenueEvent throws.
constexpr Mediator Mediators[] = {
    {"IronSource", "ironsource_sdk", MediationNetwork::IronSource},
    {"Applovin MAX", "applovin_max_sdk", MediationNetwork::ApplovinMax},
};

std::string FormatRevenue(double revenue) { return fmt::format("{:.5f}", revenue); }

}  // namespace

// One ad impression with its mediator already looked up, so that both revenue channels report from
// the same values.
struct AppsflyerAppTrackingPlatform::Impression {
  Mediator mediator;
  double revenue;
  std::string networkName;
  std::string adUnitId;
  std::string placement;
  std::string adType;
};

// The other Track methods for plain events end up here through TrackToken, so this one check keeps
// them silent until Initialize has succeeded. The default quantity of 1 replaces only absent
// values; an empty map is sent empty.
void AppsflyerAppTrackingPlatform::TrackEvent(const std::string& eventToken,
                                              const std::optional<TrackingValues>& values) {
  if (!IsInitialized()) return;
  _appsflyer.sendEvent(eventToken, values.value_or(TrackingValues{{"af_quantity", "1"}}));
  SDKLog::Info("Appsflyer, track event with token '{}' sent.", eventToken);
}

// The default for the tag is evaluated at the call, so a line logged for TrackBannerFifteenthEvent
// carries that name and not TrackToken. This line is written before TrackEvent checks the state,
// so it can appear although nothing is sent.
void AppsflyerAppTrackingPlatform::TrackToken(const char* what, const std::string& token, const char* tag) {
  SDKLog::Write(LogLevel::Info, fmt::format("Appsflyer, Tracking {} event.", what), tag);
  TrackEvent(token, std::nullopt);
}

void AppsflyerAppTrackingPlatform::TrackInterstitialClickEvent() {
  TrackToken("interstitial click", InterstitialClickEventToken);
}

void AppsflyerAppTrackingPlatform::TrackInterstitialImpressionEvent() {
  TrackToken("interstitial impression", InterstitialImpressionEventToken);
}

// The count becomes part of the event name: 5 gives "interstitial_count_5". It is not checked
// here; the caller decides which counts are worth an event.
void AppsflyerAppTrackingPlatform::TrackInterstitialFifthEvent(int count) {
  TrackToken("interstitial fifth impression", fmt::format("interstitial_count_{}", count));
}

void AppsflyerAppTrackingPlatform::TrackInterstitialMissedOpportunityEvent() {
  TrackToken("interstitial missed opportunity", InterstitialMissedOpportunityEventToken);
}

void AppsflyerAppTrackingPlatform::TrackRewardedImpressionEvent() {
  TrackToken("rewarded impression", RewardedImpressionEventToken);
}

// Named like the interstitial one, so 10 gives "rewarded_count_10".
void AppsflyerAppTrackingPlatform::TrackRewardedFifthEvent(int count) {
  TrackToken("rewarded fifth impression", fmt::format("rewarded_count_{}", count));
}

void AppsflyerAppTrackingPlatform::TrackRewardedMissedOpportunityEvent() {
  TrackToken("rewarded missed opportunity", RewardedMissedOpportunityEventToken);
}

// Sends nothing for a single impression; TrackBannerFifteenthEvent is what sends a banner count.
void AppsflyerAppTrackingPlatform::TrackBannerImpressionEvent() {
  SDKLog::Info("Appsflyer, not track banner impression event.");
}

// A count of 15 gives "banner_count_15".
void AppsflyerAppTrackingPlatform::TrackBannerFifteenthEvent(int count) {
  TrackToken("banner fifteenth impression", fmt::format("banner_count_{}", count));
}

void AppsflyerAppTrackingPlatform::TrackAppOpenImpressionEvent() {
  TrackToken("app open impression", AppOpenImpressionEventToken);
}

void AppsflyerAppTrackingPlatform::TrackAppOpenFifthEvent(int count) {
  TrackToken("app open fifth impression", fmt::format("appopen_count_{}", count));
}

void AppsflyerAppTrackingPlatform::TrackAppOpenMissedOpportunityEvent() {
  TrackToken("app open missed opportunity", AppOpenMissedOpportunityEventToken);
}

void AppsflyerAppTrackingPlatform::TrackAppOpenClickEvent() {
  TrackToken("app open click", AppOpenClickEventToken);
}

void AppsflyerAppTrackingPlatform::TrackAudioRewardedImpressionEvent() {
  TrackToken("audio rewarded impression", AudioAdRewardedImpression);
}

void AppsflyerAppTrackingPlatform::TrackAudioSkippableImpressionEvent() {
  TrackToken("audio skippable impression", AudioAdSkippableImpression);
}

// A format other than these two sends nothing and leaves no line in the log.
void AppsflyerAppTrackingPlatform::TrackAudioAdMissedOpportunityEvent(AudioAdFormat format) {
  if (format == AudioAdFormat::Rewarded) {
    TrackToken("audio rewarded missed opportunity", AudioRewardedMissedOpportunityEventToken);
  } else if (format == AudioAdFormat::Skippable) {
    TrackToken("audio skippable missed opportunity", AudioSkippableMissedOpportunityEventToken);
  }
}

// The value is ignored on purpose, as the message says; the override only leaves a trace in the
// log.
void AppsflyerAppTrackingPlatform::UpdateConversionValue(int) {
  SDKLog::Info("Appsflyer, Appsflyer updates Conversion Value by itself");
}

// Reports one impression twice, as a plain event and through the ad revenue port. The state is
// checked first, so an unknown platform throws only after Initialize has succeeded. The throw
// comes before either report, so neither channel gets an impression that the other lacks.
void AppsflyerAppTrackingPlatform::TrackAdRevenueEvent(const std::string& platformID, double revenue,
                                                       const std::string& networkName,
                                                       const std::string& adUnitId,
                                                       const std::string& placement,
                                                       const std::string& adType) {
  if (!IsInitialized()) return;
  const auto* mediator = std::ranges::find(Mediators, platformID, &Mediator::platformID);
  if (mediator == std::end(Mediators)) throw std::invalid_argument("Undefined Ad Platform ID.");
  const Impression impression{*mediator, revenue, networkName, adUnitId, placement, adType};
  TrackAdRevenueAsAdRevenue(impression);
  TrackAdRevenueAsAfAdRevenue(impression);
}

void AppsflyerAppTrackingPlatform::TrackAdRevenueAsAdRevenue(const Impression& impression) {
  const std::string revenue = FormatRevenue(impression.revenue);
  // The order matters: spaces become underscores first, and RemoveWhitespace then takes out what
  // is left, such as tabs. "Ad Net One" gives "ad_net_one"; the other way round it would give
  // "adnetone".
  const std::string network =
      GenericUtilities::RemoveWhitespace(ReplaceAll(ToLower(impression.networkName), " ", "_"));
  const std::string adType = ToLower(impression.adType);
  // The revenue goes out as rounded text and the ad type in lower case, while placement and ad
  // unit keep their spelling.
  _appsflyer.sendEvent("ad_revenue", {{"af_currency", Currency},
                                      {"af_revenue", revenue},
                                      {"af_adrev_placement_id", impression.placement},
                                      {"ad_unit_id", impression.adUnitId},
                                      {"af_adrev_network_name", network},
                                      {"af_adrev_mediated_network_name", impression.mediator.mediatedName},
                                      {"af_adrev_ad_type", adType}});
  SDKLog::Warning(
      "Appsflyer, track revenue event with 'token : ad_revenue - platform: {}, revenue: {}, network: {}, "
      "adUnit: {}, placement: {}, adType: {}' sent.",
      impression.mediator.mediatedName, revenue, network, impression.adUnitId, impression.placement, adType);
}

// Differs from the plain event in its values: the revenue is the unrounded number, the network is
// in lower case but keeps its spaces, the ad type keeps its case, and the placement is put in
// lower case.
void AppsflyerAppTrackingPlatform::TrackAdRevenueAsAfAdRevenue(const Impression& impression) {
  const std::string network = ToLower(impression.networkName);
  SDKLog::Warning(
      "Appsflyer, log ad revenue with Network Name: {}, Mediation Network: {}, Revenue: {}, Ad Type: {}, "
      "Ad Unit: {}, Placement: {}, adType: {}' sent.",
      network, impression.mediator.network, impression.revenue, impression.adType, impression.adUnitId,
      impression.placement, impression.adType);
  _adRevenue.logAdRevenue(network, impression.mediator.network, impression.revenue, Currency,
                          {{"ad_type", impression.adType},
                           {"ad_unit", impression.adUnitId},
                           {"placement", ToLower(impression.placement)}});
}

// Calls sendEvent() directly instead of going through TrackEvent, so it needs its own check of the
// state. It has no second report through the ad revenue port. The format's name is put in lower
// case, the platform's is sent as NameOf() gives it.
void AppsflyerAppTrackingPlatform::TrackAudioAdRevenueEvent(AudioAdPlatform platform, double revenue,
                                                            AudioAdFormat format) {
  if (!IsInitialized()) return;
  _appsflyer.sendEvent("audio_ad_revenue", {{"af_currency", Currency},
                                            {"af_revenue", FormatRevenue(revenue)},
                                            {"audio_ad_rev_network_name", NameOf(platform)},
                                            {"audio_ad_rev_ad_type", ToLower(NameOf(format))}});
}

}  // namespace vantorel::sdk
