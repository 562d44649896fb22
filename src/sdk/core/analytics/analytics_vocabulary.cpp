/*
 * Translates level, ad, purchase and audio reports into generic events, for services that take
 * only a name and a list of parameters. The AnalyticsVocabulary functions build the lists from
 * their arguments and send nothing. The AnalyticsVocabularyPlatform methods pick an event name,
 * call a builder where there are parameters, and pass the result to LogGenericEvent or
 * LogGenericEventWithParams. Those two are abstract in the base class, so the concrete service
 * decides how an event leaves. Arguments left unnamed in a signature are the ones the generic form
 * does not send.
 */
#include "sdk/core/analytics/analytics_vocabulary.h"

#include "engine/core/strings.h"
#include "sdk/core/analytics/analytics_utils.h"
#include "sdk/core/utilities/utils.h"

namespace vantorel::sdk {

AnalyticsParams AnalyticsVocabulary::LevelParams(int levelProgressIndex, const std::string& levelId,
                                                 const std::string& levelSessionId, LevelStatus status,
                                                 std::optional<float> time,
                                                 const AnalyticsParams& parameters) {
  // Each value keeps its own type: the index stays an int, the time a float, and the status
  // becomes an AnalyticsEnumValue with number and name. A missing time is sent as 0, the same as a
  // measured time of 0.
  AnalyticsParams pairs{{AnalyticsPlatformBase::LevelProgressIndexKey, levelProgressIndex},
                        {AnalyticsPlatformBase::LevelIDKey, levelId},
                        {AnalyticsPlatformBase::LevelStatusKey, status},
                        {AnalyticsPlatformBase::LevelTimeKey, time.value_or(0)},
                        {AnalyticsPlatformBase::LevelSessionIDKey, levelSessionId}};
  // The caller's parameters follow the five fixed ones and are not checked for repeated names. If
  // the caller also passes LevelID, the list has two such pairs, the fixed one first, and the
  // service settles which counts.
  pairs.insert(pairs.end(), parameters.begin(), parameters.end());
  return pairs;
}

// Shared by Impression and ImpressionSuccess, so both describe an ad with the same names.
AnalyticsParams AnalyticsVocabulary::ImpressionParams(const AdInfo& info) {
  // The currency is always USD and Revenue goes out unconverted, so it has to be in dollars
  // already: a Revenue of 0.02 is reported as value 0.02 in USD. The ad_unit_name pair holds the
  // ad unit id.
  return {
      {"ad_platform", info.AdPlatform},    {"ad_source", info.NetworkName}, {"ad_unit_name", info.AdUnitID},
      {"ad_format", info.AdFormat},        {"value", info.Revenue},         {"currency", "USD"},
      {"precision", info.RevenuePrecision}};
}

// Only the origin is sent. The rewarded and app open reports share this list and are told apart by
// their event names.
AnalyticsParams AnalyticsVocabulary::MissedOpportunityParams(const std::string& adOrigin) {
  return {{AnalyticsUtils::AdOriginParamName, adOrigin}};
}

AnalyticsParams AnalyticsVocabulary::NativeAdParams(const std::string& platformId,
                                                    const std::string& channel) {
  // The channel comes first in the list although it is the second argument. Both are strings, so a
  // call with the two swapped would compile.
  return {{AnalyticsPlatformBase::NativeAdChannelParamName, channel},
          {AnalyticsPlatformBase::NativeAdPlatformIdParamName, platformId}};
}

AnalyticsParams AnalyticsVocabulary::NativeAdReadyParams(const std::string& platformId) {
  return {{AnalyticsPlatformBase::NativeAdPlatformIdParamName, platformId}};
}

AnalyticsParams AnalyticsVocabulary::NativeAdFailedParams(const std::string& platformId,
                                                          const std::string& message) {
  // The message is passed on unchanged, whatever its length or wording.
  return {{AnalyticsPlatformBase::NativeAdFailReasonParamName, message},
          {AnalyticsPlatformBase::NativeAdPlatformIdParamName, platformId}};
}

AnalyticsParams AnalyticsVocabulary::PurchaseParams(const std::string& productId,
                                                    const std::string& productType,
                                                    const std::string& localCurrency, double localPrice) {
  // Matches any product type that contains the word, in any case. "Auto-Renewable Subscription"
  // becomes lower case and matches, while "Consumable" and an empty type give false.
  const bool isSubscription = engine::ToLower(productType).find("subscription") != std::string::npos;
  // The value is the local price and belongs with the local currency beside it, so the two must be
  // changed together. The quantity is fixed at 1. The subscription flag is sent as text, not as a
  // bool, so its type differs from what the variable suggests.
  return {{"product_id", productId},
          {"value", localPrice},
          {"currency", localCurrency},
          {"quantity", 1},
          {"subscription", ToText(isSubscription)}};
}

AnalyticsParams AnalyticsVocabulary::AudioAdMissedOpportunityParams(const std::string& adOrigin,
                                                                    const std::string& gameScreen,
                                                                    AudioAdFormat format,
                                                                    const std::string& network,
                                                                    const std::string& reason) {
  // The format goes out as its name in a plain string, unlike a level status, which also keeps its
  // number.
  return {{"AdOrigin", adOrigin},
          {"GameScreen", gameScreen},
          {"AudioAdFormat", NameOf(format)},
          {"Network", network},
          {"Reason", reason}};
}

AnalyticsParams AnalyticsVocabulary::AudioAdCompletedSuccessParams(const std::string& adOrigin,
                                                                   const std::string& gameScreen,
                                                                   AudioAdFormat format,
                                                                   const std::string& network,
                                                                   const std::string& placementId) {
  // Carries the placement id where the missed opportunity list carries a reason. That key starts
  // in lower case while its neighbours do not, and names are sent exactly as written.
  return {{"AdOrigin", adOrigin},
          {"GameScreen", gameScreen},
          {"AudioAdFormat", NameOf(format)},
          {"Network", network},
          {"placementId", placementId}};
}

AnalyticsParams AnalyticsVocabulary::AudioAdCompletedFailParams(const std::string& adOrigin,
                                                                AudioAdFormat format,
                                                                const std::string& network,
                                                                const std::string& placementId,
                                                                AudioAdPlaybackResult result) {
  // These names differ from the success list: adOrigin for AdOrigin, adType for AudioAdFormat,
  // network for Network. A query over both events has to use both spellings. The result is sent in
  // snake case, or as an empty string when ToSnakeCase returns nothing, so the pair is present
  // either way.
  return {{"adOrigin", adOrigin},
          {"adType", NameOf(format)},
          {"network", network},
          {"placementId", placementId},
          {"result", Utils::ToSnakeCase(NameOf(result)).value_or("")}};
}

void AnalyticsVocabularyPlatform::LogLevelEvent(int levelProgressIndex, const std::string& levelId,
                                                const std::string& levelSessionId, LevelStatus status,
                                                std::optional<float> time,
                                                const AnalyticsParams& parameters) {
  // Levels of every status share one event name, so the status parameter is what separates a start
  // from a success or a failure.
  LogGenericEventWithParams(
      LevelEventKey, AnalyticsVocabulary::LevelParams(levelProgressIndex, levelId, levelSessionId, status,
                                                      time, parameters));
}

// The ids are left unnamed because the banner events before the impression are sent as bare names.
// Such an event can be counted, but not split by ad unit.
void AnalyticsVocabularyPlatform::LogBannerAdLoadRequestedEvent(const std::string&, const std::string&) {
  LogGenericEvent(BannerAdLoadRequestedKey);
}
void AnalyticsVocabularyPlatform::LogBannerAdLoadedEvent(const std::string&, const std::string&) {
  LogGenericEvent(BannerAdLoadedKey);
}
void AnalyticsVocabularyPlatform::LogBannerAdShownEvent(const std::string&, const std::string&) {
  LogGenericEvent(BannerAdShownKey);
}
void AnalyticsVocabularyPlatform::LogBannerAdClickedEvent(const std::string&, const std::string&) {
  LogGenericEvent(BannerAdClickedKey);
}
// Ignores the ids and the game screen passed beside the record. The unit that is reported comes
// from info.AdUnitID.
void AnalyticsVocabularyPlatform::LogBannerAdImpressionEvent(const std::string&, const std::string&,
                                                             const std::string&, const AdInfo& info) {
  Impression(info);
}

void AnalyticsVocabularyPlatform::LogInterstitialAdLoadRequestedEvent() {
  LogGenericEvent(InterstitialAdLoadRequestedKey);
}
// Sends the event's own name without its parameters, so network, origin and revenue are not part
// of an interstitial click. The name is used as it comes, without a check for an empty one.
void AnalyticsVocabularyPlatform::LogInterstitialAdClickedEvent(const AdSuccessEvent& event) {
  LogGenericEvent(event.AdEventName);
}
void AnalyticsVocabularyPlatform::LogRewardedAdLoadRequestedEvent() {
  LogGenericEvent(RewardedAdLoadRequestedKey);
}
// The platform and unit ids are dropped, and only the origin goes with the event.
void AnalyticsVocabularyPlatform::LogRewardedMissedOpportunityEvent(const std::string&, const std::string&,
                                                                    const std::string& adOrigin) {
  LogGenericEventWithParams(RewardedMissedOpportunity,
                            AnalyticsVocabulary::MissedOpportunityParams(adOrigin));
}
void AnalyticsVocabularyPlatform::LogAppOpenAdLoadRequestedEvent() {
  LogGenericEvent(AppOpenAdLoadRequestedKey);
}
// Differs from the rewarded version only in the event name, so a change to MissedOpportunityParams
// affects both.
void AnalyticsVocabularyPlatform::LogAppOpenAdMissedOpportunityEvent(const std::string&, const std::string&,
                                                                     const std::string& adOrigin) {
  LogGenericEventWithParams(AppOpenAdMissedOpportunity,
                            AnalyticsVocabulary::MissedOpportunityParams(adOrigin));
}

void AnalyticsVocabularyPlatform::LogNativeAdImpressionEarned(const std::string& platformId,
                                                              const std::string& channel) {
  // The constant ends in ParamName but serves as the event name here, as in the three native
  // reports that follow.
  LogGenericEventWithParams(NativeAdImpressionEarnedParamName,
                            AnalyticsVocabulary::NativeAdParams(platformId, channel));
}
void AnalyticsVocabularyPlatform::LogNativeAdPlaybackStarted(const std::string& platformId,
                                                             const std::string& channel) {
  LogGenericEventWithParams(NativeAdPlaybackStartedParamName,
                            AnalyticsVocabulary::NativeAdParams(platformId, channel));
}
// Has no channel to send, so it uses the shorter list with the platform id alone.
void AnalyticsVocabularyPlatform::LogNativeAdReady(const std::string& platformId) {
  LogGenericEventWithParams(NativeAdReadyParamName, AnalyticsVocabulary::NativeAdReadyParams(platformId));
}
void AnalyticsVocabularyPlatform::LogNativeAdFailed(const std::string& platformId,
                                                    const std::string& message) {
  // The first constant names the event, and the builder puts the message under
  // NativeAdFailReasonParamName. The two differ by one word, so take care not to swap them.
  LogGenericEventWithParams(NativeAdFailedParamName,
                            AnalyticsVocabulary::NativeAdFailedParams(platformId, message));
}

// Of the ten arguments only the product id, product type, local currency and local price are sent.
// Receipts, the other price and the duplicate flag stay out of the event, so a purchase marked as
// a duplicate produces the same event as any other.
void AnalyticsVocabularyPlatform::LogPurchaseEvent(const std::string&, const std::string& productId,
                                                   const std::string& productType, const std::string&,
                                                   const std::string&, double,
                                                   const std::string& localCurrency, double localPrice,
                                                   const std::string&, std::optional<bool>) {
  LogGenericEventWithParams(
      AnalyticsVocabulary::PurchaseEventName,
      AnalyticsVocabulary::PurchaseParams(productId, productType, localCurrency, localPrice));
}

// The placement id is the unnamed string. The reason takes its place in the list.
void AnalyticsVocabularyPlatform::LogAudioAdMissedOpportunityEvent(
    const std::string& adOrigin, const std::string& gameScreen, AudioAdFormat format,
    const std::string& network, const std::string&, const std::string& reason) {
  LogGenericEventWithParams(AudioAdMissedOpportunity, AnalyticsVocabulary::AudioAdMissedOpportunityParams(
                                                          adOrigin, gameScreen, format, network, reason));
}

// The AudioAdInfo record is not sent, so anything a service needs from it would have to be added
// to the builder as well.
void AnalyticsVocabularyPlatform::LogAudioAdCompletedSuccess(const std::string& adOrigin,
                                                             const std::string& gameScreen,
                                                             AudioAdFormat format, const std::string& network,
                                                             const std::string& placementId,
                                                             const AudioAdInfo&) {
  LogGenericEventWithParams(AudioAdCompletedSuccess, AnalyticsVocabulary::AudioAdCompletedSuccessParams(
                                                         adOrigin, gameScreen, format, network, placementId));
}

// Leaves out the game screen as well as the info record, so failures cannot be split by screen as
// successes can.
void AnalyticsVocabularyPlatform::LogAudioAdCompletedFail(const std::string& adOrigin, const std::string&,
                                                          AudioAdFormat format, const std::string& network,
                                                          const std::string& placementId,
                                                          AudioAdPlaybackResult result, const AudioAdInfo&) {
  LogGenericEventWithParams(AudioAdCompletedFailed, AnalyticsVocabulary::AudioAdCompletedFailParams(
                                                        adOrigin, format, network, placementId, result));
}

// The common form for events that describe a successful step. The event name comes from the
// record, so whoever fills the AdSuccessEvent decides what the service sees.
void AnalyticsVocabularyPlatform::Success(const AdSuccessEvent& event) {
  LogGenericEventWithParams(event.AdEventName, AnalyticsUtils::CreateAdSuccessEventTuple(event));
}

// The counterpart for errors, with the error code in the list and no revenue.
void AnalyticsVocabularyPlatform::Failure(const AdErrorEvent& event) {
  LogGenericEventWithParams(event.AdEventName, AnalyticsUtils::CreateAdErrorEventTuple(event));
}

void AnalyticsVocabularyPlatform::Impression(const AdInfo& info) {
  // Built once before the loop, so every name goes out with identical values.
  const AnalyticsParams parameters = AnalyticsVocabulary::ImpressionParams(info);
  // One impression becomes one event for each name in the list. Revenue added up over several of
  // these names would count the same impression several times, so totals should use a single name.
  for (const char* name : AnalyticsVocabulary::ImpressionEventNames)
    LogGenericEventWithParams(name, parameters);
}

// Sends a single event under a fixed name, where Impression goes through a list of names. The
// parameters are the same, so this event also carries the full revenue.
void AnalyticsVocabularyPlatform::ImpressionSuccess(const AdInfo& info) {
  LogGenericEventWithParams(AnalyticsVocabulary::ImpressionSuccessEventName,
                            AnalyticsVocabulary::ImpressionParams(info));
}

}  // namespace vantorel::sdk
