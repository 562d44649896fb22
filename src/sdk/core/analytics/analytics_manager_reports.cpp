// The reports about ads and purchases, each of which only names its operation.
#include "sdk/core/analytics/analytics_manager.h"

namespace vantorel::sdk {
namespace {

using Platform = AnalyticsPlatformBase;

// Writes the log line that comes before every impression report in these methods. The caller hands
// in its own __func__ as the tag, because __func__ read in here would give AnnounceImpression for
// all of them. The source is the ad unit id for a banner and event.PlatformId for the other
// formats. With source unit7, Revenue 0.02 and NetworkName NetA the text reads "Sending impression
// event for unit7 with revenue: 0.02 network: NetA".
void AnnounceImpression(std::string_view tag, std::string_view source, const AdInfo& info) {
  // The text is formatted before Write is entered, so its cost is paid on each impression,
  // whatever Write then does with the level.
  SDKLog::Write(LogLevel::Info,
                fmt::format("Sending impression event for {} with revenue: {} network: {}", source,
                            info.Revenue, info.NetworkName),
                tag);
}

}  // namespace

// The pattern of the plain reports: the method's own name, a pointer to the platform operation,
// then the arguments. __func__ has to be written in the method itself, since it names the function
// that encloses it, without the class. The pointer refers to a virtual member, so a call through
// it runs the override of the concrete platform.
void AnalyticsManager::LogBannerAdLoadRequestedEvent(const std::string& adPlatformID,
                                                     const std::string& adUnitID) {
  // Both arguments are strings, so swapping them would still compile and would send the unit id as
  // the platform id. Keep the order of the matching row in VANTOREL_ANALYTICS_REPORTS.
  Report(__func__, &Platform::LogBannerAdLoadRequestedEvent, adPlatformID, adUnitID);
}
void AnalyticsManager::LogBannerAdLoadedEvent(const std::string& adPlatformID, const std::string& adUnitID) {
  // An operation must keep a single signature in the platform class, because the address of an
  // overloaded name could not be deduced here without a cast.
  Report(__func__, &Platform::LogBannerAdLoadedEvent, adPlatformID, adUnitID);
}
void AnalyticsManager::LogBannerAdShownEvent(const std::string& adPlatformID, const std::string& adUnitID) {
  Report(__func__, &Platform::LogBannerAdShownEvent, adPlatformID, adUnitID);
}
void AnalyticsManager::LogBannerAdClickedEvent(const std::string& adPlatformID, const std::string& adUnitID) {
  Report(__func__, &Platform::LogBannerAdClickedEvent, adPlatformID, adUnitID);
}
// The only impression report that takes loose strings instead of an AdSuccessEvent, and so the
// only one that passes the game screen as an argument of its own.
void AnalyticsManager::LogBannerAdImpressionEvent(const std::string& adPlatformID,
                                                  const std::string& adUnitID, const std::string& gameScreen,
                                                  const AdInfo& info) {
  // The log line names the ad unit here, while the other formats name the platform id, so a search
  // of the log for one id does not find all formats.
  AnnounceImpression(__func__, adUnitID, info);
  // Impressions go through FanOut, not Report, and write their own log line first. A new
  // impression report has to make both calls to match the others.
  FanOut(__func__, &Platform::LogBannerAdImpressionEvent, adPlatformID, adUnitID, gameScreen, info);
}

// A load request carries no data, so the operation pointer is passed with no arguments after it.
void AnalyticsManager::LogInterstitialAdLoadRequestedEvent() {
  Report(__func__, &Platform::LogInterstitialAdLoadRequestedEvent);
}
void AnalyticsManager::LogInterstitialAdLoadedSuccessEvent(const AdSuccessEvent& event) {
  Report(__func__, &Platform::LogInterstitialAdLoadedSuccessEvent, event);
}
// Failures take an AdErrorEvent and successes an AdSuccessEvent. The operation pointer fixes which
// type is expected, so pairing a failure with a success operation is caught when the code is
// compiled.
void AnalyticsManager::LogInterstitialAdLoadedFailEvent(const AdErrorEvent& event) {
  Report(__func__, &Platform::LogInterstitialAdLoadedFailEvent, event);
}
void AnalyticsManager::LogInterstitialAdShownEvent(const AdSuccessEvent& event) {
  Report(__func__, &Platform::LogInterstitialAdShownEvent, event);
}
// The manager's name lacks the "Ad" that the platform operation has. The tag therefore reads
// LogInterstitialOpenedEvent while the platform runs LogInterstitialAdOpenedEvent, so search for
// both names when following this report.
void AnalyticsManager::LogInterstitialOpenedEvent(const AdSuccessEvent& event) {
  Report(__func__, &Platform::LogInterstitialAdOpenedEvent, event);
}
void AnalyticsManager::LogInterstitialAdShowFailedEvent(const AdErrorEvent& event) {
  Report(__func__, &Platform::LogInterstitialAdShowFailedEvent, event);
}
void AnalyticsManager::LogInterstitialAdClickedEvent(const AdSuccessEvent& event) {
  Report(__func__, &Platform::LogInterstitialAdClickedEvent, event);
}
// Here the manager and the platform agree on a name without "Ad", unlike the opened report above.
void AnalyticsManager::LogInterstitialClosedSuccessEvent(const AdSuccessEvent& event) {
  Report(__func__, &Platform::LogInterstitialClosedSuccessEvent, event);
}
void AnalyticsManager::LogInterstitialClosedFailEvent(const AdErrorEvent& event) {
  Report(__func__, &Platform::LogInterstitialClosedFailEvent, event);
}
// An interstitial reports a missed opportunity with a whole AdErrorEvent, where the rewarded and
// app open formats pass three strings.
void AnalyticsManager::LogInterstitialMissedOpportunityEvent(const AdErrorEvent& event) {
  Report(__func__, &Platform::LogInterstitialMissedOpportunityEvent, event);
}
// The event supplies the id for the log line, and both records go on whole, so the platform picks
// the fields it wants to send.
void AnalyticsManager::LogInterstitialAdImpressionEvent(const AdSuccessEvent& event, const AdInfo& info) {
  AnnounceImpression(__func__, event.PlatformId, info);
  FanOut(__func__, &Platform::LogInterstitialAdImpressionEvent, event, info);
}
// A separate operation from LogInterstitialAdImpressionEvent, with the same two records. Neither
// method calls the other, so a caller that wants both reports makes both calls.
void AnalyticsManager::LogInterstitialAdImpressionSuccessEvent(const AdSuccessEvent& event,
                                                               const AdInfo& info) {
  AnnounceImpression(__func__, event.PlatformId, info);
  FanOut(__func__, &Platform::LogInterstitialAdImpressionSuccessEvent, event, info);
}

void AnalyticsManager::LogRewardedAdLoadRequestedEvent() {
  Report(__func__, &Platform::LogRewardedAdLoadRequestedEvent);
}
void AnalyticsManager::LogRewardedAdLoadedSuccessEvent(const AdSuccessEvent& event) {
  Report(__func__, &Platform::LogRewardedAdLoadedSuccessEvent, event);
}
void AnalyticsManager::LogRewardedAdLoadedFailEvent(const AdErrorEvent& event) {
  Report(__func__, &Platform::LogRewardedAdLoadedFailEvent, event);
}
void AnalyticsManager::LogRewardedAdShownEvent(const AdSuccessEvent& event) {
  Report(__func__, &Platform::LogRewardedAdShownEvent, event);
}
// The manager's name has no "Event" at the end, but the platform operation does. The clicked,
// closed success and closed fail reports below differ in the same way, so their tags are shorter
// than the operations they run.
void AnalyticsManager::LogRewardedAdOpened(const AdSuccessEvent& event) {
  Report(__func__, &Platform::LogRewardedAdOpenedEvent, event);
}
void AnalyticsManager::LogRewardedAdShowFailedEvent(const AdErrorEvent& event) {
  Report(__func__, &Platform::LogRewardedAdShowFailedEvent, event);
}
void AnalyticsManager::LogRewardedAdClicked(const AdSuccessEvent& event) {
  Report(__func__, &Platform::LogRewardedAdClickedEvent, event);
}
void AnalyticsManager::LogRewardedAdClosedSuccess(const AdSuccessEvent& event) {
  Report(__func__, &Platform::LogRewardedAdClosedSuccessEvent, event);
}
void AnalyticsManager::LogRewardedAdClosedFail(const AdErrorEvent& event) {
  Report(__func__, &Platform::LogRewardedAdClosedFailEvent, event);
}
// The reward has a report of its own, apart from the one for closing. Nothing here ties the two
// together or checks their order.
void AnalyticsManager::LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& event) {
  Report(__func__, &Platform::LogRewardedAdRewardEarnedEvent, event);
}
// Takes the ids and the origin as loose strings, since no ad event record is passed for this
// report.
void AnalyticsManager::LogRewardedMissedOpportunityEvent(const std::string& adPlatformID,
                                                         const std::string& adUnitID,
                                                         const std::string& adOrigin) {
  // Three strings in a row: platform, unit, origin. The compiler cannot notice a wrong order.
  Report(__func__, &Platform::LogRewardedMissedOpportunityEvent, adPlatformID, adUnitID, adOrigin);
}
void AnalyticsManager::LogRewardedAdImpressionEvent(const AdSuccessEvent& event, const AdInfo& info) {
  AnnounceImpression(__func__, event.PlatformId, info);
  FanOut(__func__, &Platform::LogRewardedAdImpressionEvent, event, info);
}
// Logs the same wording as LogRewardedAdImpressionEvent, so only the tag tells the two apart in
// the log.
void AnalyticsManager::LogRewardedAdImpressionSuccessEvent(const AdSuccessEvent& event, const AdInfo& info) {
  AnnounceImpression(__func__, event.PlatformId, info);
  FanOut(__func__, &Platform::LogRewardedAdImpressionSuccessEvent, event, info);
}

void AnalyticsManager::LogAppOpenAdLoadRequestedEvent() {
  Report(__func__, &Platform::LogAppOpenAdLoadRequestedEvent);
}
void AnalyticsManager::LogAppOpenAdLoadedSuccessEvent(const AdSuccessEvent& event) {
  Report(__func__, &Platform::LogAppOpenAdLoadedSuccessEvent, event);
}
void AnalyticsManager::LogAppOpenAdLoadedFailEvent(const AdErrorEvent& event) {
  Report(__func__, &Platform::LogAppOpenAdLoadedFailEvent, event);
}
void AnalyticsManager::LogAppOpenAdShownEvent(const AdSuccessEvent& event) {
  Report(__func__, &Platform::LogAppOpenAdShownEvent, event);
}
void AnalyticsManager::LogAppOpenAdOpenedEvent(const AdSuccessEvent& event) {
  Report(__func__, &Platform::LogAppOpenAdOpenedEvent, event);
}
void AnalyticsManager::LogAppOpenAdShowFailedEvent(const AdErrorEvent& event) {
  Report(__func__, &Platform::LogAppOpenAdShowFailedEvent, event);
}
void AnalyticsManager::LogAppOpenAdClickedEvent(const AdSuccessEvent& event) {
  Report(__func__, &Platform::LogAppOpenAdClickedEvent, event);
}
void AnalyticsManager::LogAppOpenAdClosedSuccessEvent(const AdSuccessEvent& event) {
  Report(__func__, &Platform::LogAppOpenAdClosedSuccessEvent, event);
}
void AnalyticsManager::LogAppOpenAdClosedFailEvent(const AdErrorEvent& event) {
  Report(__func__, &Platform::LogAppOpenAdClosedFailEvent, event);
}
// Has the same shape as the rewarded missed opportunity, with the platform id first and the origin
// last.
void AnalyticsManager::LogAppOpenAdMissedOpportunityEvent(const std::string& adPlatformID,
                                                          const std::string& adUnitID,
                                                          const std::string& adOrigin) {
  Report(__func__, &Platform::LogAppOpenAdMissedOpportunityEvent, adPlatformID, adUnitID, adOrigin);
}
void AnalyticsManager::LogAppOpenAdImpressionEvent(const AdSuccessEvent& event, const AdInfo& info) {
  AnnounceImpression(__func__, event.PlatformId, info);
  FanOut(__func__, &Platform::LogAppOpenAdImpressionEvent, event, info);
}
// As with the other formats, this writes a log line of its own, so an ad reported through both
// impression methods appears twice in the log.
void AnalyticsManager::LogAppOpenAdImpressionSuccessEvent(const AdSuccessEvent& event, const AdInfo& info) {
  AnnounceImpression(__func__, event.PlatformId, info);
  FanOut(__func__, &Platform::LogAppOpenAdImpressionSuccessEvent, event, info);
}

// Native ads are described by a platform id and a channel, with no event record and no AdInfo. No
// revenue goes with this report, which is why it uses Report and writes no impression line.
void AnalyticsManager::LogNativeAdImpressionEarned(const std::string& platformId,
                                                   const std::string& channel) {
  Report(__func__, &Platform::LogNativeAdImpressionEarned, platformId, channel);
}
void AnalyticsManager::LogNativeAdPlaybackStarted(const std::string& platformId, const std::string& channel) {
  Report(__func__, &Platform::LogNativeAdPlaybackStarted, platformId, channel);
}
void AnalyticsManager::LogNativeAdReady(const std::string& platformId) {
  Report(__func__, &Platform::LogNativeAdReady, platformId);
}
// The second string is the failure message, not a channel as in the two reports above that also
// take two strings.
void AnalyticsManager::LogNativeAdFailed(const std::string& platformId, const std::string& message) {
  Report(__func__, &Platform::LogNativeAdFailed, platformId, message);
}

// The duplicateReceipt argument has three states: true, false, or empty when the caller does not
// say. It is passed on as an optional, so a platform can still tell an unknown answer from false.
void AnalyticsManager::LogPurchaseEvent(const std::string& productName, const std::string& productId,
                                        const std::string& productType, const std::string& receiptInfo,
                                        const std::string& validatedReceiptInfo, double price,
                                        const std::string& localCurrency, double localPrice,
                                        const std::string& gameScreen, std::optional<bool> duplicateReceipt) {
  // Ten arguments, many of them neighbouring strings, and two doubles: price comes before
  // localCurrency and localPrice after it. The order must follow the row of the operation, because
  // a swapped pair of the same type compiles.
  Report(__func__, &Platform::LogPurchaseEvent, productName, productId, productType, receiptInfo,
         validatedReceiptInfo, price, localCurrency, localPrice, gameScreen, duplicateReceipt);
}

// The last string is the reason. No AudioAdInfo is passed, unlike the two completion reports
// below.
void AnalyticsManager::LogAudioAdMissedOpportunityEvent(const std::string& adOrigin,
                                                        const std::string& gameScreen, AudioAdFormat format,
                                                        const std::string& network,
                                                        const std::string& placementId,
                                                        const std::string& reason) {
  Report(__func__, &Platform::LogAudioAdMissedOpportunityEvent, adOrigin, gameScreen, format, network,
         placementId, reason);
}
void AnalyticsManager::LogAudioAdCompletedSuccess(const std::string& adOrigin, const std::string& gameScreen,
                                                  AudioAdFormat format, const std::string& network,
                                                  const std::string& placementId, const AudioAdInfo& info) {
  Report(__func__, &Platform::LogAudioAdCompletedSuccess, adOrigin, gameScreen, format, network, placementId,
         info);
}
// Differs from the success report by the playback result, which stands before the info record.
void AnalyticsManager::LogAudioAdCompletedFail(const std::string& adOrigin, const std::string& gameScreen,
                                               AudioAdFormat format, const std::string& network,
                                               const std::string& placementId, AudioAdPlaybackResult result,
                                               const AudioAdInfo& info) {
  // The result goes on as the enumeration member, so each platform chooses its own text for it.
  Report(__func__, &Platform::LogAudioAdCompletedFail, adOrigin, gameScreen, format, network, placementId,
         result, info);
}

}  // namespace vantorel::sdk
