// The one door for analytics. Every report goes to every platform; one that has not started yet gets its
// reports when it does, in the order in which they were made. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/analytics/analytics_cacher.h"
#include "sdk/core/analytics/analytics_platform_base.h"
#include "sdk/core/common/manager_base.h"
#include "sdk/core/common/platform_list.h"

namespace vantorel::sdk {

// Two private templates carry the reports: FanOut walks the platforms, and Send decides for one of
// them whether the call runs now or waits. Send goes by the platform's own IsInitialized, and puts
// waiting calls in the cacher table, from which OnPlatformStarted takes them. Waiting reports
// leave only after Initialize, which subscribes to the platforms' start signals. Level and test
// updates take another way: they are raised as events for whoever subscribes.
class AnalyticsManager final : public ManagerBase, public PlatformList<AnalyticsPlatformBase> {
 public:
  // This event and the property below go to a platform as it starts, in the first session only.
  // The texts are sent as they stand, so a changed text appears as a new name on the platforms.
  static constexpr char FirstSessionEventName[] = "FirstSession";
  static constexpr char FirstSessionTimeUserPropertyKey[] = "FirstSessionTime";

  explicit AnalyticsManager(SdkContext& context);

  // Meant to be called once, as a second call would add another handler to each platform's start
  // signal. The date is not used here.
  void Initialize(UnifiedConsentStatus status, bool isFirstSession,
                  engine::DateTime firstSessionDateTime) override;
  // Passed straight to the platforms, started or not, and never cached.
  void OnDataSharableChanged(UnifiedConsentStatus status) override;
  void OnRemoteConfigLoaded() override {}
  void OnApplicationPause(bool pause, bool fromSdk) override;

  // Null when it is not installed.
  AnalyticsPlatformBase* GetAnalyticsPlatform(AnalyticPlatform id) const;
  // One pair for each platform, in the order of the platform list and just as the platform returns
  // it.
  std::vector<std::pair<std::string, std::string>> GetUserIdsEachPlatform() const;

  // Reaches every platform at once, started or not.
  void SetUserId(const std::string& userId);
  // Is not kept for the platforms that have not started.
  void SetUserProperty(const std::string& name, const std::string& value);
  // Raises the event on each call, even when the level is the same as before.
  void UpdateLevel(int level) { OnLevelUpdated.Raise(level); }
  // The strings are passed by reference, so a subscriber that wants to keep them has to copy them.
  void UpdateABTestData(const std::string& testName, const std::string& variantName) {
    OnABTestDataUpdated.Raise(testName, variantName);
  }

  // With a target, only that platform gets the report.
  void LogGenericEvent(const std::string& key);
  // The report waits if the target has not started, and is dropped if the target is not installed.
  void LogGenericEvent(const std::string& key, AnalyticPlatform target);
  void LogGenericEventWithValue(const std::string& key, float value, const AnalyticsParams& parameters = {});
  // The third argument picks the overload: a platform id limits the report to that platform, while
  // parameters, or nothing, send it to all of them.
  void LogGenericEventWithValue(const std::string& key, float value, AnalyticPlatform target,
                                const AnalyticsParams& parameters = {});
  void LogGenericEventWithParams(const std::string& key, const AnalyticsParams& parameters);
  void LogGenericEventWithParams(const std::string& key, AnalyticPlatform target,
                                 const AnalyticsParams& parameters);
  // Shorthand for one parameter. The platforms get the same call as for a list with one entry.
  void LogGenericEventWithParams(const std::string& key, const std::string& name,
                                 const AnalyticsValue& value);
  void LogLevelEvent(int levelProgressIndex, const std::string& levelId, const std::string& levelSessionId,
                     LevelStatus status, std::optional<float> time = {},
                     const AnalyticsParams& parameters = {});

  // These methods take ids of the same type side by side, so swapped arguments still compile. Keep
  // the platform first and the ad unit second.
  void LogBannerAdLoadRequestedEvent(const std::string& adPlatformID, const std::string& adUnitID);
  void LogBannerAdLoadedEvent(const std::string& adPlatformID, const std::string& adUnitID);
  void LogBannerAdShownEvent(const std::string& adPlatformID, const std::string& adUnitID);
  void LogBannerAdClickedEvent(const std::string& adPlatformID, const std::string& adUnitID);
  void LogBannerAdImpressionEvent(const std::string& adPlatformID, const std::string& adUnitID,
                                  const std::string& gameScreen, const AdInfo& info);

  // Takes no record, like FullScreenAd's OnLoadRequested, which carries no data either.
  void LogInterstitialAdLoadRequestedEvent();
  // A record passed on by FullScreenAd already holds the origin as its AdName, or "default" when
  // the request had none, and the game screen as its ScreenName.
  void LogInterstitialAdLoadedSuccessEvent(const AdSuccessEvent& event);
  void LogInterstitialAdLoadedFailEvent(const AdErrorEvent& event);
  void LogInterstitialAdShownEvent(const AdSuccessEvent& event);
  void LogInterstitialOpenedEvent(const AdSuccessEvent& event);
  void LogInterstitialAdShowFailedEvent(const AdErrorEvent& event);
  void LogInterstitialAdClickedEvent(const AdSuccessEvent& event);
  void LogInterstitialClosedSuccessEvent(const AdSuccessEvent& event);
  void LogInterstitialClosedFailEvent(const AdErrorEvent& event);
  // Takes the error record, unlike the rewarded and app-open reports of this kind, which take the
  // ids and the origin as strings.
  void LogInterstitialMissedOpportunityEvent(const AdErrorEvent& event);
  // The arguments match those of FullScreenAd's OnImpression, with the AdInfo beside the record.
  void LogInterstitialAdImpressionEvent(const AdSuccessEvent& event, const AdInfo& info);
  void LogInterstitialAdImpressionSuccessEvent(const AdSuccessEvent& event, const AdInfo& info);

  void LogRewardedAdLoadRequestedEvent();
  void LogRewardedAdLoadedSuccessEvent(const AdSuccessEvent& event);
  void LogRewardedAdLoadedFailEvent(const AdErrorEvent& event);
  void LogRewardedAdShownEvent(const AdSuccessEvent& event);
  void LogRewardedAdOpened(const AdSuccessEvent& event);
  void LogRewardedAdShowFailedEvent(const AdErrorEvent& event);
  void LogRewardedAdClicked(const AdSuccessEvent& event);
  void LogRewardedAdClosedSuccess(const AdSuccessEvent& event);
  void LogRewardedAdClosedFail(const AdErrorEvent& event);
  void LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& event);
  void LogRewardedMissedOpportunityEvent(const std::string& adPlatformID, const std::string& adUnitID,
                                         const std::string& adOrigin);
  void LogRewardedAdImpressionEvent(const AdSuccessEvent& event, const AdInfo& info);
  void LogRewardedAdImpressionSuccessEvent(const AdSuccessEvent& event, const AdInfo& info);

  void LogAppOpenAdLoadRequestedEvent();
  void LogAppOpenAdLoadedSuccessEvent(const AdSuccessEvent& event);
  void LogAppOpenAdLoadedFailEvent(const AdErrorEvent& event);
  void LogAppOpenAdShownEvent(const AdSuccessEvent& event);
  void LogAppOpenAdOpenedEvent(const AdSuccessEvent& event);
  void LogAppOpenAdShowFailedEvent(const AdErrorEvent& event);
  void LogAppOpenAdClickedEvent(const AdSuccessEvent& event);
  void LogAppOpenAdClosedSuccessEvent(const AdSuccessEvent& event);
  void LogAppOpenAdClosedFailEvent(const AdErrorEvent& event);
  void LogAppOpenAdMissedOpportunityEvent(const std::string& adPlatformID, const std::string& adUnitID,
                                          const std::string& adOrigin);
  void LogAppOpenAdImpressionEvent(const AdSuccessEvent& event, const AdInfo& info);
  void LogAppOpenAdImpressionSuccessEvent(const AdSuccessEvent& event, const AdInfo& info);

  void LogNativeAdImpressionEarned(const std::string& platformId, const std::string& channel);
  void LogNativeAdPlaybackStarted(const std::string& platformId, const std::string& channel);
  void LogNativeAdReady(const std::string& platformId);
  void LogNativeAdFailed(const std::string& platformId, const std::string& message);

  // The texts share one type and both prices are doubles, so the compiler does not notice a wrong
  // order. `duplicateReceipt` has three states, and an empty one is not the same as false.
  void LogPurchaseEvent(const std::string& productName, const std::string& productId,
                        const std::string& productType, const std::string& receiptInfo,
                        const std::string& validatedReceiptInfo, double price,
                        const std::string& localCurrency, double localPrice, const std::string& gameScreen,
                        std::optional<bool> duplicateReceipt);

  void LogAudioAdMissedOpportunityEvent(const std::string& adOrigin, const std::string& gameScreen,
                                        AudioAdFormat format, const std::string& network,
                                        const std::string& placementId, const std::string& reason);
  void LogAudioAdCompletedSuccess(const std::string& adOrigin, const std::string& gameScreen,
                                  AudioAdFormat format, const std::string& network,
                                  const std::string& placementId, const AudioAdInfo& info);
  void LogAudioAdCompletedFail(const std::string& adOrigin, const std::string& gameScreen,
                               AudioAdFormat format, const std::string& network,
                               const std::string& placementId, AudioAdPlaybackResult result,
                               const AudioAdInfo& info);

  engine::Event<int> OnLevelUpdated;
  // With the test's name and the variant's.
  engine::Event<const std::string&, const std::string&> OnABTestDataUpdated;

 private:
  // Sends the waiting reports first and the first-session ones after them, so reports made before
  // the start keep their place at the front.
  void OnPlatformStarted(AnalyticsPlatformBase& platform);

  // Calls `operation` on the platform, if there is one, now or when it has started. `name` is a literal.
  template <class Operation, class... Args>
  void Send(AnalyticsPlatformBase* platform, const char* name, Operation operation, const Args&... args) {
    // Lets the methods with a target pass on the result of GetAnalyticsPlatform unchecked.
    if (!platform) return;
    // Captures copies, because a cached call runs long after the caller's strings and parameters
    // may be gone. Capturing by reference would leave it reading destroyed objects. The platform
    // is a parameter, so the same closure serves both the direct call and the replay.
    const auto call = [=](AnalyticsPlatformBase& target) { (target.*operation)(args...); };
    if (platform->IsInitialized()) {
      call(*platform);
    } else {
      // The cacher has its own limit: with 8192 reports waiting for this platform, the next one is
      // logged and dropped.
      _analyticsCacherTable[platform].AddMethodToCache(name, call);
    }
  }

  // Decides for each platform separately. With three platforms of which one has started, one call
  // runs now and two are cached. The arguments go on as const references and must not be moved
  // from, since the next platform needs them too.
  template <class Operation, class... Args>
  void FanOut(const char* name, Operation operation, const Args&... args) {
    for (const auto& platform : _platforms) Send(platform.get(), name, operation, args...);
  }

  // The same, after a line in the log.
  template <class Operation, class... Args>
  void Report(const char* name, Operation operation, const Args&... args) {
    // `name` serves twice, as the tag of this line and as the method name that a cacher keeps.
    SDKLog::Write(LogLevel::Info, "Sending event to the analytics platforms.", name);
    FanOut(name, operation, args...);
  }

  // One for each platform that has not started.
  std::map<const AnalyticsPlatformBase*, AnalyticsCacher> _analyticsCacherTable;
  // False until Initialize sets it. It is a member because platforms may start long after
  // Initialize has returned.
  bool _isFirstSession = false;
};

}  // namespace vantorel::sdk
