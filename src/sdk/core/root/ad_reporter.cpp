/*
 * Subscribes to the ad manager's events in the constructor and leaves the rest to the handlers.
 * Shows and counts are wired first, for a dummy manager as well; the other events follow unless it
 * is one. Interstitial, rewarded and app-open ads share one wiring routine, driven by a table of
 * member pointers for each format, while banners have handlers of their own. Counts are thinned to
 * milestones before they are sent, and missed rewarded opportunities are spaced out by a stored
 * time.
 */
#include "sdk/core/root/ad_reporter.h"

#include <limits>

#include "engine/core/time.h"
#include "sdk/core/ads/ad_manager.h"
#include "sdk/core/analytics/analytics_manager.h"
#include "sdk/core/app_tracking/app_tracking_manager.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

using Analytics = AnalyticsManager;
using Tracking = AppTrackingManager;

constexpr double RewardedMissedOpportunitySeconds = 5;

// Up to `last`, every `step`th count after `origin`.
struct CountBand {
  int last;
  int origin;
  int step;
};

constexpr int Unlimited = std::numeric_limits<int>::max();

// Finds the first band that reaches the count, then tests the distance from that band's origin.
// The bands must be in rising order and end with an Unlimited one, because the search has no other
// bound and would run past the list.
bool IsMilestone(int count, std::initializer_list<CountBand> bands, std::string_view name) {
  // One passes whatever the bands say, while zero and negative counts never do. Without this line
  // zero would pass in a first band with origin 0.
  if (count <= 1) return count == 1;
  const CountBand* band = bands.begin();
  while (count > band->last) ++band;
  // With the band {150, 50, 20}, the count 70 passes, since 70 - 50 = 20 leaves no remainder, and
  // 75 fails, since 25 leaves 5.
  if ((count - band->origin) % band->step != 0) return false;
  SDKLog::Write(LogLevel::Info, fmt::format("{}: {}", name, count), name);
  return true;
}

}  // namespace

// What one full-screen format's events become.
struct AdReporter::FormatCalls {
  using Success = void (Analytics::*)(const AdSuccessEvent&);
  using Failure = void (Analytics::*)(const AdErrorEvent&);
  using Impression = void (Analytics::*)(const AdSuccessEvent&, const AdInfo&);
  using Track = void (Tracking::*)();

  AdType format;
  void (Analytics::*loadRequested)();
  Success loaded;
  Failure loadFailed;
  Success shown;
  Success opened;
  Success clicked;
  Success closed;
  Failure closedWithFailure;
  Failure showFailed;
  Impression impression;
  Impression impressionSuccess;
  // Called when the ad is shown; OnImpression leads to the revenue report instead.
  Track trackImpression;
  Track trackMissedOpportunity;
  // Null where attribution does not count clicks.
  Track trackClick;
};

AdReporter::AdReporter(AdManager& ads, AnalyticsManager& analytics, AppTrackingManager& tracking)
    : _ads(ads), _analytics(analytics), _tracking(tracking) {
  // Static because the handlers added by ReportFullScreen keep a reference to the table and run
  // after the constructor has returned.
  static constexpr FormatCalls Interstitial{
      .format = AdType::Interstitial,
      .loadRequested = &Analytics::LogInterstitialAdLoadRequestedEvent,
      .loaded = &Analytics::LogInterstitialAdLoadedSuccessEvent,
      .loadFailed = &Analytics::LogInterstitialAdLoadedFailEvent,
      .shown = &Analytics::LogInterstitialAdShownEvent,
      .opened = &Analytics::LogInterstitialOpenedEvent,
      .clicked = &Analytics::LogInterstitialAdClickedEvent,
      .closed = &Analytics::LogInterstitialClosedSuccessEvent,
      .closedWithFailure = &Analytics::LogInterstitialClosedFailEvent,
      .showFailed = &Analytics::LogInterstitialAdShowFailedEvent,
      .impression = &Analytics::LogInterstitialAdImpressionEvent,
      .impressionSuccess = &Analytics::LogInterstitialAdImpressionSuccessEvent,
      .trackImpression = &Tracking::TrackInterstitialImpressionEvent,
      .trackMissedOpportunity = &Tracking::TrackInterstitialMissedOpportunityEvent,
      .trackClick = &Tracking::TrackInterstitialClickEvent,
  };
  static constexpr FormatCalls Rewarded{
      .format = AdType::Rewarded,
      .loadRequested = &Analytics::LogRewardedAdLoadRequestedEvent,
      .loaded = &Analytics::LogRewardedAdLoadedSuccessEvent,
      .loadFailed = &Analytics::LogRewardedAdLoadedFailEvent,
      .shown = &Analytics::LogRewardedAdShownEvent,
      .opened = &Analytics::LogRewardedAdOpened,
      .clicked = &Analytics::LogRewardedAdClicked,
      .closed = &Analytics::LogRewardedAdClosedSuccess,
      .closedWithFailure = &Analytics::LogRewardedAdClosedFail,
      .showFailed = &Analytics::LogRewardedAdShowFailedEvent,
      .impression = &Analytics::LogRewardedAdImpressionEvent,
      .impressionSuccess = &Analytics::LogRewardedAdImpressionSuccessEvent,
      .trackImpression = &Tracking::TrackRewardedImpressionEvent,
      .trackMissedOpportunity = &Tracking::TrackRewardedMissedOpportunityEvent,
      .trackClick = nullptr,
  };
  static constexpr FormatCalls AppOpen{
      .format = AdType::AppOpen,
      .loadRequested = &Analytics::LogAppOpenAdLoadRequestedEvent,
      .loaded = &Analytics::LogAppOpenAdLoadedSuccessEvent,
      .loadFailed = &Analytics::LogAppOpenAdLoadedFailEvent,
      .shown = &Analytics::LogAppOpenAdShownEvent,
      .opened = &Analytics::LogAppOpenAdOpenedEvent,
      .clicked = &Analytics::LogAppOpenAdClickedEvent,
      .closed = &Analytics::LogAppOpenAdClosedSuccessEvent,
      .closedWithFailure = &Analytics::LogAppOpenAdClosedFailEvent,
      .showFailed = &Analytics::LogAppOpenAdShowFailedEvent,
      .impression = &Analytics::LogAppOpenAdImpressionEvent,
      .impressionSuccess = &Analytics::LogAppOpenAdImpressionSuccessEvent,
      .trackImpression = &Tracking::TrackAppOpenImpressionEvent,
      .trackMissedOpportunity = &Tracking::TrackAppOpenMissedOpportunityEvent,
      .trackClick = &Tracking::TrackAppOpenClickEvent,
  };

  // Must stay ahead of the dummy check, which would otherwise cut off these reports too.
  ReportShowsAndCounts();
  if (ads.IsDummy()) return;

  ReportBanner();
  ads.OnInterstitialClosedSuccess.Add([](const AdSuccessEvent&) {
    SDKLog::Debug({"Interstitial Closed successfully.", "OnInterstitialClosedSuccess"});
  });
  ads.OnInterstitialClosedFail.Add([](const AdErrorEvent& event) {
    SDKLog::Debug(
        {"Interstitial Closed with fail, error code: {0}, error name: {1}.", "OnInterstitialClosedFail"},
        event.AdErrorCode, event.AdEventName);
  });
  ReportFullScreen(ads.InterstitialEvents, Interstitial);
  ReportFullScreen(ads.RewardedEvents, Rewarded);
  ReportFullScreen(ads.AppOpenEvents, AppOpen);
  // FormatCalls has no entry for an earned reward, so this one is bound by hand.
  ads.OnRewardedEarned.Add(&analytics, &Analytics::LogRewardedAdRewardEarnedEvent);
}

// Passes 1, then 5, 10 and so on to 50, then 70, 90, 110, 130 and 150, then every 50 up to 500,
// and from there every full 100.
bool AdReporter::CanSendVideoCount(int count) {
  return IsMilestone(count, {{50, 0, 5}, {150, 50, 20}, {500, 150, 50}, {Unlimited, 0, 100}}, __func__);
}

// Passes 1, every 15 up to 150, then 250, 350 and so on to 1050, and after that full thousands
// from 2000. The middle band counts from 150, so 1000 is not sent: 850 is no multiple of 100.
bool AdReporter::CanSendBannerCount(int count) {
  return IsMilestone(count, {{150, 0, 15}, {1050, 150, 100}, {Unlimited, 0, 1000}}, __func__);
}

// Asks without recording anything; TrackMissedOpportunity stores the time. That time starts at
// -999, so the first call passes even at game time 0, and a gap of exactly five seconds passes
// too.
bool AdReporter::CanTrackRewardedMissedOpportunity() const {
  return Time::GameTime() - _lastRewardedMissedOpportunityTime >= RewardedMissedOpportunitySeconds;
}

void AdReporter::ReportShowsAndCounts() {
  // The handler keeps the bare key pointer, which works because the keys are string literals and
  // live as long as the program.
  const auto reportShow = [this](Event<const std::string&>& onShow, const char* key) {
    onShow.Add(this, [this, key](const std::string&) { _analytics.LogGenericEvent(key); });
  };
  reportShow(_ads.OnInterstitialShow, "interstitial_ad_show");
  reportShow(_ads.OnRewardedShow, "rewarded_ad_show");
  reportShow(_ads.OnAppOpenShow, "appopen_ad_show");

  const auto reportCount = [this](Event<int>& onIncrease, const char* keyStart, bool (*canSend)(int),
                                  void (Tracking::*track)(int)) {
    // Copies the key start and both pointers, since reportCount's parameters are gone by the time
    // a count arrives.
    onIncrease.Add(this, [=, this](int count) {
      // One test guards both services, so attribution and analytics get the same counts.
      if (!canSend(count)) return;
      (_tracking.*track)(count);
      // A total of 25 interstitials gives the key interstitial_count_25.
      _analytics.LogGenericEvent(keyStart + std::to_string(count));
    });
  };
  reportCount(_ads.OnInterstitialCountIncrease, "interstitial_count_", CanSendVideoCount,
              &Tracking::TrackInterstitialCountEvent);
  reportCount(_ads.OnRewardedCountIncrease, "rewarded_count_", CanSendVideoCount,
              &Tracking::TrackRewardedCountEvent);
  reportCount(_ads.OnAppOpenCountIncrease, "appopen_count_", CanSendVideoCount,
              &Tracking::TrackAppOpenCountEvent);
  reportCount(_ads.OnBannerCountIncrease, "banner_count_", CanSendBannerCount,
              &Tracking::TrackBannerCountEvent);
}

// Analytics has no event for a banner that failed to load.
void AdReporter::ReportBanner() {
  using Text = const std::string&;
  _ads.OnBannerLoadRequested.Add(&_analytics, &Analytics::LogBannerAdLoadRequestedEvent);
  _ads.OnBannerLoadedSuccess.Add(this, [this](const AdSuccessEvent& event) {
    _analytics.LogBannerAdLoadedEvent(event.PlatformId, NameOf(event.AdType));
  });
  _ads.OnBannerShowed.Add(this, [this](Text platformId, Text adUnit, Text) {
    _tracking.TrackBannerImpressionEvent();
    _analytics.LogBannerAdShownEvent(platformId, adUnit);
  });
  _ads.OnBannerClicked.Add(this, [this](Text platformId, Text adUnit, Text) {
    _analytics.LogBannerAdClickedEvent(platformId, adUnit);
  });
  // Revenue is tracked here and not in OnBannerShowed, because this event brings the AdInfo that
  // holds it.
  _ads.OnBannerImpression.Add(this,
                              [this](Text platformId, Text adUnit, Text gameScreen, const AdInfo& info) {
                                _analytics.LogBannerAdImpressionEvent(platformId, adUnit, gameScreen, info);
                                TrackRevenue(platformId, info);
                              });
}

// Events that go to analytics alone are bound straight to its methods; those that also concern
// attribution get a handler that calls both. The handlers hold the table by reference, so pass one
// that outlives them, never a temporary.
void AdReporter::ReportFullScreen(FullScreenAdEvents& events, const FormatCalls& calls) {
  events.OnLoadRequested.Add(&_analytics, calls.loadRequested);
  events.OnLoadedSuccess.Add(&_analytics, calls.loaded);
  events.OnLoadedFail.Add(&_analytics, calls.loadFailed);
  events.OnOpened.Add(&_analytics, calls.opened);
  events.OnClosedSuccess.Add(&_analytics, calls.closed);
  events.OnClosedFail.Add(&_analytics, calls.closedWithFailure);
  events.OnShowed.Add(this, [this, &calls](const AdSuccessEvent& event) {
    (_tracking.*calls.trackImpression)();
    (_analytics.*calls.shown)(event);
  });
  events.OnClicked.Add(this, [this, &calls](const AdSuccessEvent& event) {
    // Null for rewarded ads, whose clicks reach analytics alone.
    if (calls.trackClick) (_tracking.*calls.trackClick)();
    (_analytics.*calls.clicked)(event);
  });
  events.OnShowFailed.Add(this, [this, &calls](const AdErrorEvent& event) {
    // Only a NotReady failure counts as a missed opportunity, but analytics hears of every
    // failure, including those that the rewarded time limit holds back from attribution.
    if (event.Is(AdFailReason::NotReady)) TrackMissedOpportunity(calls);
    (_analytics.*calls.showFailed)(event);
  });
  events.OnImpression.Add(this, [this, &calls](const AdSuccessEvent& event, const AdInfo& info) {
    (_analytics.*calls.impression)(event, info);
    (_analytics.*calls.impressionSuccess)(event, info);
    // Asks the ad manager for the platform when the impression arrives, whereas the banner handler
    // gets it from its event.
    TrackRevenue(_ads.PlatformId(), info);
  });
}

// Interstitial and app-open misses go out every time; rewarded ones must pass the time limit
// first.
void AdReporter::TrackMissedOpportunity(const FormatCalls& calls) {
  if (calls.format == AdType::Rewarded) {
    if (!CanTrackRewardedMissedOpportunity()) return;
    // Stored only when the event is sent, so held-back taps do not extend the wait: failures at
    // 10, 13 and 16 seconds report the first and the third, because 16 - 10 = 6.
    _lastRewardedMissedOpportunityTime = Time::GameTime();
  }
  (_tracking.*calls.trackMissedOpportunity)();
}

void AdReporter::TrackRevenue(const std::string& platformId, const AdInfo& info) {
  _tracking.TrackAdRevenueEvent(platformId, info.Revenue, info.NetworkName, info.AdUnitID, info.Placement,
                                NameOf(info.AdType));
}

}  // namespace vantorel::sdk
