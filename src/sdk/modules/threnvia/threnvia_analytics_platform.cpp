/*
 * Turns the analytics manager's reports on levels, ads, audio ads and purchases into calls on the
 * in-house manager. Ad steps and load requests go out as logs through SendEvent, failed shows and
 * failed audio ads through SendAdErrorEvent, and impressions of the other ads, with their revenue,
 * through SendAdImpressionEvent. Level events go to the adapter instead. Nothing is stored between
 * calls, so the reports need no order among themselves.
 */
#include "sdk/modules/threnvia/threnvia_analytics_platform.h"

#include <nlohmann/json.hpp>

#include "sdk/core/events/event_records.h"
#include "sdk/core/events/record_schema.h"
#include "sdk/core/threnvia/threnvia_manager.h"
#include "sdk/core/user/user_utils.h"
#include "sdk/core/utilities/utils.h"
#include "sdk/core/zividiruv_ave.h"
#include "sdk/modules/threnvia/threnvia_adapter.h"

namespace vantorel::sdk::threnvia {

namespace {

// Labels the revenue figures taken from AdInfo and AudioAdInfo, which are passed on without
// conversion.
constexpr const char* Usd = "usd";

// Dereferences what the core returns without a check, so the in-house manager must exist before a
// report arrives.
ThrenviaManager& Manager() { return *ZividiruvAVE::Threnvia(); }

// The fallback stands in only when the conversion yields no value; an empty string that comes back
// as a value is kept.
std::string SnakeOr(const std::string& text, const std::string& fallback) {
  return Utils::ToSnakeCase(text).value_or(fallback);
}

}  // namespace

// clang-format off
const RecordSchema AdImpressionReadyMessageData::Keys{{
    Key("ad_name", &AdImpressionReadyMessageData::AdName),
    Key("ad_type", &AdImpressionReadyMessageData::AdFormat),
    Key("cpm", &AdImpressionReadyMessageData::Cpm),
    Key("cpm_currency", &AdImpressionReadyMessageData::CpmCurrency),
    Key("network", &AdImpressionReadyMessageData::Network),
    Key("placement_id", &AdImpressionReadyMessageData::PlacementId),
    Key("screen_name", &AdImpressionReadyMessageData::ScreenName),
}};
// clang-format on

AdImpressionReadyMessageData::AdImpressionReadyMessageData(std::optional<std::string> adName,
                                                           AudioAdFormat adFormat, double cpm,
                                                           std::optional<std::string> cpmCurrency,
                                                           std::optional<std::string> network,
                                                           std::optional<std::string> placementId,
                                                           std::optional<std::string> screenName)
    : AdName(std::move(adName)),
      AdFormat(adFormat),
      Cpm(cpm),
      CpmCurrency(std::move(cpmCurrency)),
      Network(std::move(network)),
      PlacementId(std::move(placementId)),
      ScreenName(std::move(screenName)) {}

std::string ThrenviaAnalyticsPlatform::UserId() const { return UserUtils::UserId(); }

// The extra parameters are dropped. The adapter takes the status second and the two ids after it;
// both ids are strings, so swapping them would still compile.
void ThrenviaAnalyticsPlatform::LogLevelEvent(int levelProgressIndex, const std::string& levelId,
                                              const std::string& levelSessionId, LevelStatus status,
                                              std::optional<float> time, const AnalyticsParams&) {
  ThrenviaAdapter::SendLevelEvent(levelProgressIndex, status, levelId, levelSessionId, time);
}

// The screen doubles as the ad's name, since a banner report brings no name of its own.
void ThrenviaAnalyticsPlatform::LogBannerAdImpressionEvent(const std::string&, const std::string&,
                                                           const std::string& gameScreen,
                                                           const AdInfo& info) {
  // Revenue below zero is sent as 0: -1 becomes 0, while 0.02 stays 0.02. Without a snake-case
  // form the name reads "default" and the screen is left empty.
  Manager().SendAdImpressionEvent(SnakeOr(gameScreen, "default"), AdType::Banner,
                                  info.Revenue > 0 ? info.Revenue : 0, Usd, info.NetworkName, info.Placement,
                                  SnakeOr(gameScreen, ""));
}

// Unlike with banners, the names come from the event and go out as they are, without snake-casing.
void ThrenviaAnalyticsPlatform::LogImpression(const AdSuccessEvent& event, AdType type, const AdInfo& info) {
  Manager().SendAdImpressionEvent(event.AdName, type, info.Revenue > 0 ? info.Revenue : 0, Usd,
                                  info.NetworkName, info.Placement, event.ScreenName);
}

void ThrenviaAnalyticsPlatform::LogInterstitialAdLoadRequestedEvent() {
  LogNamed("interstitial_ad_load_requested");
}
void ThrenviaAnalyticsPlatform::LogRewardedAdLoadRequestedEvent() { LogNamed("rewarded_ad_load_requested"); }
void ThrenviaAnalyticsPlatform::LogAppOpenAdLoadRequestedEvent() { LogNamed("appopen_ad_load_requested"); }

void ThrenviaAnalyticsPlatform::LogNamed(const std::string& name) { Manager().SendEvent(LogData(name)); }

// An unset cpm turns into 0, so the message cannot tell a missing value from a real zero.
AdSuccessMessageData ThrenviaAnalyticsPlatform::ToSuccessMessage(const AdSuccessEvent& event) {
  return AdSuccessMessageData(event.AdEventName, event.AdType, event.AdName, event.ScreenName,
                              event.Cpm.value_or(0), event.CpmCurrency, event.Network, event.InstanceId,
                              event.InstanceName);
}

AdErrorMessageData ThrenviaAnalyticsPlatform::ToErrorMessage(const AdErrorEvent& event) {
  return AdErrorMessageData(event.AdEventName, event.AdErrorCode, event.AdType, event.AdName, event.Network,
                            event.InstanceId, event.InstanceName);
}

// Loads, shows, clicks and closes share this one log name; the ad event name inside the message
// tells them apart.
void ThrenviaAnalyticsPlatform::LogSuccess(const AdSuccessEvent& event) {
  Manager().SendEvent(LogData("ad_success", std::make_shared<AdSuccessMessageData>(ToSuccessMessage(event))));
}

void ThrenviaAnalyticsPlatform::LogError(const AdErrorEvent& event) {
  Manager().SendEvent(LogData("ad_error", std::make_shared<AdErrorMessageData>(ToErrorMessage(event))));
}

// Builds the same message as LogError, under the same name, but hands it to the manager's ad-error
// call, so a change to one route does not reach the other.
void ThrenviaAnalyticsPlatform::LogShowFailed(const AdErrorEvent& event) {
  Manager().SendAdErrorEvent("ad_error", ToErrorMessage(event));
}

// The raw receipt is dropped and only the validated one is sent. The manager takes the price
// before the receipt, and the duplicate flag before the screen.
void ThrenviaAnalyticsPlatform::LogPurchaseEvent(const std::string& productName, const std::string& productId,
                                                 const std::string& productType, const std::string&,
                                                 const std::string& validatedReceiptInfo, double price,
                                                 const std::string& localCurrency, double localPrice,
                                                 const std::string& gameScreen,
                                                 std::optional<bool> duplicateReceipt) {
  Manager().SendIAPEvent(productName, productId, productType, price, validatedReceiptInfo, localCurrency,
                         localPrice, duplicateReceipt, gameScreen);
}

// The texts go out as given, without snake-casing. The message takes the screen after the
// placement, not second as here.
void ThrenviaAnalyticsPlatform::LogAudioAdMissedOpportunityEvent(
    const std::string& adOrigin, const std::string& gameScreen, AudioAdFormat format,
    const std::string& network, const std::string& placementId, const std::string& reason) {
  Manager().SendAudioAdMissedOpportunityEvent(
      "audio_ad_missed",
      AudioAdMissedOpportunityMessageData(adOrigin, format, network, placementId, gameScreen, reason));
}

void ThrenviaAnalyticsPlatform::LogAudioAdCompletedSuccess(const std::string& adOrigin,
                                                           const std::string& gameScreen,
                                                           AudioAdFormat format, const std::string& network,
                                                           const std::string& placementId,
                                                           const AudioAdInfo& info) {
  // An estimated revenue of -0.5 goes out as 0, and one of 0.01 unchanged. The origin, in snake
  // case, serves as the ad's name.
  const auto message = std::make_shared<AdImpressionReadyMessageData>(
      SnakeOr(adOrigin, "default"), format, info.EstimatedRevenue > 0 ? info.EstimatedRevenue : 0, Usd,
      network, placementId, SnakeOr(gameScreen, ""));
  Manager().SendEvent(LogData("audio_ad_success", message));
}

void ThrenviaAnalyticsPlatform::LogAudioAdCompletedFail(const std::string& adOrigin, const std::string&,
                                                        AudioAdFormat, const std::string& network,
                                                        const std::string&, AudioAdPlaybackResult result,
                                                        const AudioAdInfo&) {
  // The playback result fills two fields: its name in snake case, and its number as the error
  // code. The type sent is Rewarded whatever the format; the format, screen and placement are left
  // out.
  Manager().SendAdErrorEvent(
      "audio_ad_completed_fail",
      AdErrorMessageData(SnakeOr(sdk::NameOf(result), ""), static_cast<int64_t>(result), AdType::Rewarded,
                         SnakeOr(adOrigin, ""), network, std::nullopt, std::nullopt));
}

}  // namespace vantorel::sdk::threnvia
