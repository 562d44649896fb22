// One analytics service. The manager sends it reports only after it has called InitializeFinished. A
// platform answers every report, if only by ignoring it in so many words. Main thread only.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/core/ad_records/ad_records.h"
#include "sdk/core/ad_records/audio_ad_records.h"
#include "sdk/core/analytics/analytics_values.h"
#include "sdk/core/common/platform_base.h"
#include "sdk/core/common/platform_operations.h"
#include "sdk/core/log/sdk_log.h"

// Every report of the service, in its order, as rows X(result type, name, (parameters), (arguments)) of
// platform_operations.h. None has a default, so that an adapter that leaves one out does not compile.
#define VANTOREL_ANALYTICS_REPORTS(X)                                                                     \
  X(void, SetUserId, (const std::string& userId), (userId))                                               \
  X(void, SetUserProperty, (const std::string& name, const std::string& value), (name, value))            \
  X(void, LogGenericEvent, (const std::string& key), (key))                                               \
  X(void, LogGenericEventWithValue,                                                                       \
    (const std::string& key, float value, const AnalyticsParams& parameters), (key, value, parameters))   \
  X(void, LogGenericEventWithParams, (const std::string& key, const AnalyticsParams& parameters),         \
    (key, parameters))                                                                                    \
  X(void, LogLevelEvent,                                                                                  \
    (int levelProgressIndex, const std::string& levelId, const std::string& levelSessionId,               \
     LevelStatus status, std::optional<float> time, const AnalyticsParams& parameters),                   \
    (levelProgressIndex, levelId, levelSessionId, status, time, parameters))                              \
  X(void, LogBannerAdLoadRequestedEvent, (const std::string& adPlatformID, const std::string& adUnitID),  \
    (adPlatformID, adUnitID))                                                                             \
  X(void, LogBannerAdLoadedEvent, (const std::string& adPlatformID, const std::string& adUnitID),         \
    (adPlatformID, adUnitID))                                                                             \
  X(void, LogBannerAdShownEvent, (const std::string& adPlatformID, const std::string& adUnitID),          \
    (adPlatformID, adUnitID))                                                                             \
  X(void, LogBannerAdClickedEvent, (const std::string& adPlatformID, const std::string& adUnitID),        \
    (adPlatformID, adUnitID))                                                                             \
  X(void, LogBannerAdImpressionEvent,                                                                     \
    (const std::string& adPlatformID, const std::string& adUnitID, const std::string& gameScreen,         \
     const AdInfo& info),                                                                                 \
    (adPlatformID, adUnitID, gameScreen, info))                                                           \
  X(void, LogInterstitialAdLoadRequestedEvent, (), ())                                                    \
  X(void, LogInterstitialAdLoadedSuccessEvent, (const AdSuccessEvent& event), (event))                    \
  X(void, LogInterstitialAdLoadedFailEvent, (const AdErrorEvent& event), (event))                         \
  X(void, LogInterstitialAdShownEvent, (const AdSuccessEvent& event), (event))                            \
  X(void, LogInterstitialAdOpenedEvent, (const AdSuccessEvent& event), (event))                           \
  X(void, LogInterstitialAdShowFailedEvent, (const AdErrorEvent& event), (event))                         \
  X(void, LogInterstitialAdClickedEvent, (const AdSuccessEvent& event), (event))                          \
  X(void, LogInterstitialClosedSuccessEvent, (const AdSuccessEvent& event), (event))                      \
  X(void, LogInterstitialClosedFailEvent, (const AdErrorEvent& event), (event))                           \
  X(void, LogInterstitialMissedOpportunityEvent, (const AdErrorEvent& event), (event))                    \
  X(void, LogInterstitialAdImpressionEvent, (const AdSuccessEvent& event, const AdInfo& info),            \
    (event, info))                                                                                        \
  X(void, LogInterstitialAdImpressionSuccessEvent, (const AdSuccessEvent& event, const AdInfo& info),     \
    (event, info))                                                                                        \
  X(void, LogRewardedAdLoadRequestedEvent, (), ())                                                        \
  X(void, LogRewardedAdLoadedSuccessEvent, (const AdSuccessEvent& event), (event))                        \
  X(void, LogRewardedAdLoadedFailEvent, (const AdErrorEvent& event), (event))                             \
  X(void, LogRewardedAdShownEvent, (const AdSuccessEvent& event), (event))                                \
  X(void, LogRewardedAdOpenedEvent, (const AdSuccessEvent& event), (event))                               \
  X(void, LogRewardedAdShowFailedEvent, (const AdErrorEvent& event), (event))                             \
  X(void, LogRewardedAdClickedEvent, (const AdSuccessEvent& event), (event))                              \
  X(void, LogRewardedAdClosedSuccessEvent, (const AdSuccessEvent& event), (event))                        \
  X(void, LogRewardedAdClosedFailEvent, (const AdErrorEvent& event), (event))                             \
  X(void, LogRewardedAdRewardEarnedEvent, (const AdSuccessEvent& event), (event))                         \
  X(void, LogRewardedMissedOpportunityEvent,                                                              \
    (const std::string& adPlatformID, const std::string& adUnitID, const std::string& adOrigin),          \
    (adPlatformID, adUnitID, adOrigin))                                                                   \
  X(void, LogRewardedAdImpressionEvent, (const AdSuccessEvent& event, const AdInfo& info), (event, info)) \
  X(void, LogRewardedAdImpressionSuccessEvent, (const AdSuccessEvent& event, const AdInfo& info),         \
    (event, info))                                                                                        \
  X(void, LogAppOpenAdLoadRequestedEvent, (), ())                                                         \
  X(void, LogAppOpenAdLoadedSuccessEvent, (const AdSuccessEvent& event), (event))                         \
  X(void, LogAppOpenAdLoadedFailEvent, (const AdErrorEvent& event), (event))                              \
  X(void, LogAppOpenAdShownEvent, (const AdSuccessEvent& event), (event))                                 \
  X(void, LogAppOpenAdOpenedEvent, (const AdSuccessEvent& event), (event))                                \
  X(void, LogAppOpenAdShowFailedEvent, (const AdErrorEvent& event), (event))                              \
  X(void, LogAppOpenAdClickedEvent, (const AdSuccessEvent& event), (event))                               \
  X(void, LogAppOpenAdClosedSuccessEvent, (const AdSuccessEvent& event), (event))                         \
  X(void, LogAppOpenAdClosedFailEvent, (const AdErrorEvent& event), (event))                              \
  X(void, LogAppOpenAdMissedOpportunityEvent,                                                             \
    (const std::string& adPlatformID, const std::string& adUnitID, const std::string& adOrigin),          \
    (adPlatformID, adUnitID, adOrigin))                                                                   \
  X(void, LogAppOpenAdImpressionEvent, (const AdSuccessEvent& event, const AdInfo& info), (event, info))  \
  X(void, LogAppOpenAdImpressionSuccessEvent, (const AdSuccessEvent& event, const AdInfo& info),          \
    (event, info))                                                                                        \
  X(void, LogNativeAdImpressionEarned, (const std::string& platformId, const std::string& channel),       \
    (platformId, channel))                                                                                \
  X(void, LogNativeAdPlaybackStarted, (const std::string& platformId, const std::string& channel),        \
    (platformId, channel))                                                                                \
  X(void, LogNativeAdReady, (const std::string& platformId), (platformId))                                \
  X(void, LogNativeAdFailed, (const std::string& platformId, const std::string& message),                 \
    (platformId, message))                                                                                \
  X(void, LogPurchaseEvent,                                                                               \
    (const std::string& productName, const std::string& productId, const std::string& productType,        \
     const std::string& receiptInfo, const std::string& validatedReceiptInfo, double price,               \
     const std::string& localCurrency, double localPrice, const std::string& gameScreen,                  \
     std::optional<bool> duplicateReceipt),                                                               \
    (productName, productId, productType, receiptInfo, validatedReceiptInfo, price, localCurrency,        \
     localPrice, gameScreen, duplicateReceipt))                                                           \
  X(void, LogAudioAdMissedOpportunityEvent,                                                               \
    (const std::string& adOrigin, const std::string& gameScreen, AudioAdFormat format,                    \
     const std::string& network, const std::string& placementId, const std::string& reason),              \
    (adOrigin, gameScreen, format, network, placementId, reason))                                         \
  X(void, LogAudioAdCompletedSuccess,                                                                     \
    (const std::string& adOrigin, const std::string& gameScreen, AudioAdFormat format,                    \
     const std::string& network, const std::string& placementId, const AudioAdInfo& info),                \
    (adOrigin, gameScreen, format, network, placementId, info))                                           \
  X(void, LogAudioAdCompletedFail,                                                                        \
    (const std::string& adOrigin, const std::string& gameScreen, AudioAdFormat format,                    \
     const std::string& network, const std::string& placementId, AudioAdPlaybackResult result,            \
     const AudioAdInfo& info),                                                                            \
    (adOrigin, gameScreen, format, network, placementId, result, info))

namespace vantorel::sdk {

// The contract between AnalyticsManager and a service. The manager holds pointers to these members
// and calls them through this type, so every operation it reports needs a row in the list above.
// The class is abstract, and besides the operations it holds the shared key texts, the platform id
// and the consent status.
class AnalyticsPlatformBase : public PlatformBase {
 public:
  // Name of the event that AnalyticsVocabularyPlatform sends for a level report. The keys are
  // constexpr arrays, which are implicitly inline as static members, so they can be used from
  // several source files without a separate definition. The text is what a service receives, so
  // changing one separates new reports from those already collected under the old text.
  static constexpr char LevelEventKey[] = "LevelEvent";
  // This and the next four level keys name parameters, not events. LevelParams places them before
  // the caller's own parameters.
  static constexpr char LevelProgressIndexKey[] = "LevelProgressIndex";
  static constexpr char LevelIDKey[] = "LevelID";
  // The value under this key is the status as an AnalyticsEnumValue, which carries both number and
  // name, for instance 1 for Success.
  static constexpr char LevelStatusKey[] = "LevelStatus";
  // Always present in LevelParams, with 0 when the report has no time.
  static constexpr char LevelTimeKey[] = "LevelTime";
  // Comes last of the five in LevelParams, although the session id is the third argument of
  // LogLevelEvent.
  static constexpr char LevelSessionIDKey[] = "LevelSessionID";
  // The banner keys from here are event names. The generic form of the load, shown and click
  // reports sends the name alone, without the platform and unit ids.
  static constexpr char BannerAdLoadRequestedKey[] = "BannerAdLoadRequested";
  static constexpr char BannerAdLoadedKey[] = "BannerAdLoaded";
  static constexpr char BannerAdShownKey[] = "BannerAdShown";
  static constexpr char BannerAdClickedKey[] = "BannerAdClicked";
  // AnalyticsVocabularyPlatform takes the names for a banner impression from
  // AnalyticsVocabulary::ImpressionEventNames, so changing this text does not by itself rename
  // what Impression sends.
  static constexpr char BannerAdImpressionKey[] = "BannerAdImpression";
  // The three full load request keys, here and for rewarded and app open ads, are in snake case,
  // while the banner's is not. They are separate literals, so do not derive one from another by
  // swapping the format name.
  static constexpr char InterstitialAdLoadRequestedKey[] = "interstitial_ad_load_requested";
  // LogInterstitialMissedOpportunityEvent receives an AdErrorEvent, which has an AdEventName of
  // its own. The rewarded and app open counterparts receive only strings and so depend on a fixed
  // name such as the one below.
  static constexpr char InterstitialMissedOpportunity[] = "InterstitialMissedOpportunity";
  static constexpr char RewardedAdLoadRequestedKey[] = "rewarded_ad_load_requested";
  // An event name, although it lacks the Key ending. It is sent with the ad origin as its one
  // parameter.
  static constexpr char RewardedMissedOpportunity[] = "RewardedMissedOpportunity";
  static constexpr char AppOpenAdLoadRequestedKey[] = "appopen_ad_load_requested";
  // Used like the rewarded name above. The text has "Ad" in it where the rewarded and interstitial
  // ones do not.
  static constexpr char AppOpenAdMissedOpportunity[] = "AppOpenAdMissedOpportunity";
  // A true parameter name, present in each of the native ad lists. Several of the constants that
  // follow end in ParamName too but are sent as event names, so check the use before reusing one.
  static constexpr char NativeAdPlatformIdParamName[] = "NativeAdPlatformId";
  // The name of the failure event, in spite of its ending. The message travels under
  // NativeAdFailReasonParamName.
  static constexpr char NativeAdFailedParamName[] = "NativeAdFail";
  // Parameter of the failure event only. It holds the message as the caller gave it.
  static constexpr char NativeAdFailReasonParamName[] = "NativeAdFailReason";
  // An event name, sent with the channel and the platform id.
  static constexpr char NativeAdImpressionEarnedParamName[] = "NativeAdImpressionEarned";
  // An event name, sent with the platform id alone, because LogNativeAdReady receives no channel.
  static constexpr char NativeAdReadyParamName[] = "NativeAdReady";
  // An event name with the same two parameters as the impression earned event, so only the name
  // separates the two.
  static constexpr char NativeAdPlaybackStartedParamName[] = "NativeAdPlaybackStarted";
  // A parameter name, used for the two native reports that are given a channel.
  static constexpr char NativeAdChannelParamName[] = "NativeAdChannel";
  // The audio constants are event names. The parameter names that go with them are written out in
  // the AnalyticsVocabulary builders, not here.
  static constexpr char AudioAdCompletedSuccess[] = "AudioAdCompletedSuccess";
  // The constant ends in Failed but its text ends in Fail. Search collected data for
  // AudioAdCompletedFail.
  static constexpr char AudioAdCompletedFailed[] = "AudioAdCompletedFail";
  static constexpr char AudioAdMissedOpportunity[] = "AudioAdMissedOpportunity";

  // Not virtual: the id is settled by the constructor, and GetUserId builds the platform's name
  // from it. A subclass changes the user part by overriding UserId.
  AnalyticPlatform PlatformID() const { return _platformId; }
  // The id by which the service knows this user.
  virtual std::string UserId() const { return {}; }
  // The platform's name, and UserId.
  std::pair<std::string, std::string> GetUserId() const { return {NameOf(PlatformID()), UserId()}; }

  // These three, and SetUserId (the first report of the list), may come before the platform is ready.
  virtual void Initialize(UnifiedConsentStatus status) = 0;
  // Has an empty body, so a platform that does not react to a consent change need not override it.
  // This does not touch ConsentStatus, so a platform that relies on that field has to store the
  // new status in its override.
  virtual void DataSharableChanged(UnifiedConsentStatus /*status*/) {}
  // Optional in the same way. The argument tells pausing from resuming, so an override must look
  // at it and not treat each call as a pause.
  virtual void OnApplicationPause(bool /*pause*/) {}
  // Expands the list into one pure virtual member for each row. The parameter and argument columns
  // are wrapped in parentheses because a bare comma would split them into further macro arguments.
  // A new row therefore adds an operation that every concrete platform must implement before it
  // can be created.
  VANTOREL_ANALYTICS_REPORTS(VANTOREL_ABSTRACT_OPERATION)

 protected:
  // Protected, so only a concrete platform can call it, passing the id it stands for. The context
  // goes to PlatformBase. ConsentStatus is not set from an argument here. Reports must not be
  // called while this constructor runs, because the overrides of the subclass do not exist yet.
  AnalyticsPlatformBase(SdkContext& context, AnalyticPlatform platformId)
      : PlatformBase(context), _platformId(platformId) {}

  // For the platform to keep up to date, when it needs it.
  UnifiedConsentStatus ConsentStatus;

 private:
  // Private and written only by the constructor, so subclasses read it through PlatformID.
  AnalyticPlatform _platformId;
};

}  // namespace vantorel::sdk
