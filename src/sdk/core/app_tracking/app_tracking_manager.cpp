/*
 * Counts ad impressions, turns them into a running conversion value, and hands that value and the
 * ad, revenue and audio events to the one tracking platform that the constructor makes. Calls go
 * down to the platform; deep links come up from it through an event, are remembered, and are
 * raised again for this manager's listeners. The counts and the value are kept in the save, while
 * the referrer is held only in memory. Initialize has to run before impressions come in, because
 * the time window for counting is measured from the first session time that it stores.
 */
#include "sdk/core/app_tracking/app_tracking_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "sdk/core/app_tracking/app_tracking_manager_save.h"
#include "sdk/core/app_tracking/dummy_app_tracking_platform.h"
#include "sdk/core/app_tracking/payload_values.h"
#include "sdk/core/common/platform_lookup.h"
#include "sdk/core/consent/data_collection_manager.h"
#include "sdk/core/device/device_utils.h"
#include "sdk/core/remote_config/zividiruv_ave_remote_configs.h"
#include "sdk/core/save/save_manager.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

using Save = AppTrackingManagerSave;

// The phone reports it in six bits.
constexpr double MaxConversionValue = 63;

}  // namespace

AppTrackingManager::AppTrackingManager(SdkContext& context, DataCollectionManager& dataCollectionManager)
    : ManagerBase(context, "AppTrackingManager", ManagerInitializeTime::SDKInitialize, -3),
      _platform(CreateSinglePlatform<AppTrackingPlatformBase, DummyAppTrackingPlatform>(
          context, ModuleType::AppTracking)),
      _dataCollectionManager(dataCollectionManager) {
  _platform->_dataCollectionManager = &dataCollectionManager;
  // Subscribed here and not in Initialize, so that a deep link which the platform raises while it
  // starts is already heard.
  _platform->OnDeepLinkReceived.Add(this, &AppTrackingManager::HandleDeepLink);
  SDKLog::Info("App Tracking Manager created.");
}

void AppTrackingManager::Initialize(UnifiedConsentStatus consentStatus, bool isFirstSession,
                                    DateTime firstSessionDateTime) {
  // IsConversionValueUpdatable measures from this, so until it is set no impression can be judged
  // rightly.
  _firstSessionTime = firstSessionDateTime;
  SDKLog::Info("Initializing App Tracking Manager.");
  // The status was read three frames ago. A check that has ended since then will not be announced again.
  if (_dataCollectionManager.IsConsentCheckFinished()) {
    consentStatus = _dataCollectionManager.GetUnifiedConsentStatus();
  }
  _platform->Initialize(consentStatus);
  // Goes straight to the platform: the save isn't written and OnConversionValueUpdated isn't
  // raised. Later impressions report the saved sum instead.
  if (isFirstSession) _platform->UpdateConversionValue(0);
}

void AppTrackingManager::OnDataSharableChanged(UnifiedConsentStatus status) {
  // A change that comes before the platform is ready isn't kept here; the platform starts with the
  // status that Initialize gives it.
  if (_platform->IsInitialized()) _platform->DataSharableChanged(status);
}

Json AppTrackingManager::DeepLinkParams() const { return _platform->DeepLinkParamsDictionary(); }

// Stores what the link says before raising the event, so a listener that asks for ReferrerId
// already gets the new one.
void AppTrackingManager::HandleDeepLink(const Json& parameters) {
  // A link without the key clears the referrer of the link before it, but leaves the two flags
  // alone. After a deferred link from "u1" and then a plain link, ReferrerId is empty while both
  // flags are still true.
  _referrerId = PayloadText(parameters, DeepLinkReferrerIdKey()).value_or("");
  if (!_referrerId.empty()) {
    SDKLog::Info("Referrer id found : {}", _referrerId);
    _isDeferredDeepLink = PayloadFlag(parameters, _platform->DeferredIdKey());
    _isFoundDeepLinkReferrer = true;
  }
  // Raised for links without a referrer too.
  OnDeepLinkReceived.Raise(parameters);
}

std::string AppTrackingManager::GenerateInviteLink(const std::string& source,
                                                   const TrackingValues& parameters) {
  std::string referenceToken;
  // The platform fills in `referenceToken`, so this call must come before the event that passes it
  // on. Listeners run before the caller gets the link.
  std::string link = _platform->GenerateInviteLink(parameters, referenceToken);
  OnInviteLinkGenerated.Raise(link, referenceToken, source);
  return link;
}

float AppTrackingManager::ConversionValue() const { return Saved<Save>().ConversionValue; }
int AppTrackingManager::ShownBannerCount() const { return Saved<Save>().ShownBannerCount; }
int AppTrackingManager::ShownInterstitialCount() const { return Saved<Save>().ShownInterstitialCount; }
int AppTrackingManager::ShownRewardedCount() const { return Saved<Save>().ShownRewardedCount; }
int AppTrackingManager::ShownAppOpenCount() const { return Saved<Save>().ShownAppOpenCount; }

int AppTrackingManager::ConversionValueInt() const {
  const double rounded = std::nearbyint(ConversionValue());
  // Limited before the cast, because casting a double that doesn't fit an int is undefined. Only
  // the reported number is capped: a saved 70.2 is reported as 63 and stays 70.2 in the save. A
  // saved 2.5 gives 2, and 3.5 gives 4.
  return static_cast<int>(std::clamp<double>(rounded, std::numeric_limits<int>::min(), MaxConversionValue));
}

bool AppTrackingManager::IsConversionValueUpdatable() const {
  // The whole-number division drops the part of a day: 23 hours 59 minutes gives 0 and is still
  // inside, exactly 24 hours gives 1 and is outside. A clock set back to less than a day before
  // the first session also gives 0.
  return (Time::UtcNow() - _firstSessionTime).ticks / TimeSpan::TicksPerDay == 0;
}

// The member pointer picks which saved counter grows, so all formats share one condition. On false
// nothing has been written, and callers must leave the conversion value alone too.
bool AppTrackingManager::CountImpression(int Save::*counter) {
  if (!DeviceUtils::IsIOS() || !IsConversionValueUpdatable()) return false;
  SaveManager::Set(counter, Saved<Save>().*counter + 1);
  return true;
}

// Interstitials and app-open ads work through one table together.
void AppTrackingManager::CountFullScreenImpression(int Save::*counter) {
  if (!CountImpression(counter)) return;
  // Reads both counts after the new impression is in. With two interstitials and one app-open ad
  // the sum is 3, so the third factor is added, whichever of them came last.
  UpdateConversionValueForImpression(ShownInterstitialCount() + ShownAppOpenCount(),
                                     ZividiruvAVERemoteConfigs::InterstitialConversionValueFactors);
}

void AppTrackingManager::UpdateConversionValueForImpression(int shownCount,
                                                            const std::vector<float>& factors) {
  // A remote value can empty the table.
  if (factors.empty()) return;
  // Counts start at 1 and the table at 0, hence the `place - 1` below. Past its end the last
  // factor repeats: with three factors, the fifth impression gives place 3 and adds factors[2].
  // The limits are only valid for a table that isn't empty, so the check above must stay first.
  const int place = std::clamp(shownCount, 1, static_cast<int>(factors.size()));
  // The factor is added to the sum and doesn't replace it: 1.5 and a factor of 0.7 make 2.2,
  // reported as 2. The fraction stays in the save, so small factors add up over several
  // impressions.
  SaveManager::Set(&Save::ConversionValue, ConversionValue() + factors[place - 1]);
  // Raised after the save is set, so listeners read the new value, but before the platform is
  // told.
  OnConversionValueUpdated.Raise();
  SDKLog::Info("Updating conversion value.");
  _platform->UpdateConversionValue(ConversionValueInt());
}

void AppTrackingManager::TrackInterstitialClickEvent() {
  SDKLog::Info("Tracking interstitial click event.");
  _platform->TrackInterstitialClickEvent();
}

// The event goes to the platform even when the impression isn't counted, as off iOS or after the
// window. The other impression methods below keep to this too.
void AppTrackingManager::TrackInterstitialImpressionEvent() {
  CountFullScreenImpression(&Save::ShownInterstitialCount);
  SDKLog::Info("Tracking interstitial impression event.");
  _platform->TrackInterstitialImpressionEvent();
}

// `count` is the caller's number and not the saved ShownInterstitialCount. It is passed on
// untested, so nothing here decides which counts are worth reporting.
void AppTrackingManager::TrackInterstitialCountEvent(int count) {
  SDKLog::Info("Tracking interstitial impression count: {}", count);
  _platform->TrackInterstitialFifthEvent(count);
}

void AppTrackingManager::TrackInterstitialMissedOpportunityEvent() {
  SDKLog::Info("Tracking interstitial missed opportunity event.");
  _platform->TrackInterstitialMissedOpportunityEvent();
}

void AppTrackingManager::TrackRewardedImpressionEvent() {
  // Rewarded ads have a count and a table to themselves: after two counted ones, the next makes 3
  // and adds the third rewarded factor, however many interstitials were shown.
  if (CountImpression(&Save::ShownRewardedCount)) {
    UpdateConversionValueForImpression(ShownRewardedCount(),
                                       ZividiruvAVERemoteConfigs::RewardedConversionValueFactors);
  }
  SDKLog::Info("Tracking rewarded impression event.");
  _platform->TrackRewardedImpressionEvent();
}

void AppTrackingManager::TrackRewardedCountEvent(int count) {
  SDKLog::Info("Tracking rewarded impression count: {}", count);
  _platform->TrackRewardedFifthEvent(count);
}

void AppTrackingManager::TrackRewardedMissedOpportunityEvent() {
  SDKLog::Info("Tracking rewarded missed opportunity event.");
  _platform->TrackRewardedMissedOpportunityEvent();
}

void AppTrackingManager::TrackBannerImpressionEvent() {
  if (CountImpression(&Save::ShownBannerCount)) {
    UpdateConversionValueForImpression(ShownBannerCount(),
                                       ZividiruvAVERemoteConfigs::BannerConversionValueFactors);
  }
  SDKLog::Info("Tracking banner impression event.");
  _platform->TrackBannerImpressionEvent();
}

void AppTrackingManager::TrackBannerCountEvent(int count) {
  SDKLog::Info("Tracking banner impression count: {}", count);
  _platform->TrackBannerFifteenthEvent(count);
}

void AppTrackingManager::TrackAppOpenImpressionEvent() {
  // Grows its own counter, but takes its factor from the interstitial table at the place of the
  // two counts together.
  CountFullScreenImpression(&Save::ShownAppOpenCount);
  SDKLog::Info("Tracking app open impression event.");
  _platform->TrackAppOpenImpressionEvent();
}

void AppTrackingManager::TrackAppOpenCountEvent(int count) {
  SDKLog::Info("Tracking app open impression count: {}", count);
  _platform->TrackAppOpenFifthEvent(count);
}

void AppTrackingManager::TrackAppOpenMissedOpportunityEvent() {
  SDKLog::Info("Tracking app open missed opportunity event.");
  _platform->TrackAppOpenMissedOpportunityEvent();
}

void AppTrackingManager::TrackAppOpenClickEvent() {
  SDKLog::Info("Tracking app open click event.");
  _platform->TrackAppOpenClickEvent();
}

// Revenue goes to the platform as given and doesn't change the conversion value, which grows by
// impressions alone.
void AppTrackingManager::TrackAdRevenueEvent(const std::string& platformID, double revenue,
                                             const std::string& networkName, const std::string& adUnitId,
                                             const std::string& placement, const std::string& adType) {
  SDKLog::Info("Tracking revenue event.");
  _platform->TrackAdRevenueEvent(platformID, revenue, networkName, adUnitId, placement, adType);
}

// Audio impressions have no saved counter and add nothing to the conversion value.
void AppTrackingManager::TrackAudioRewardedImpressionEvent() {
  SDKLog::Info("Tracking audio rewarded impression event.");
  _platform->TrackAudioRewardedImpressionEvent();
}

void AppTrackingManager::TrackAudioSkippableImpressionEvent() {
  SDKLog::Info("Tracking audio skippable impression event.");
  _platform->TrackAudioSkippableImpressionEvent();
}

void AppTrackingManager::TrackAudioAdRevenueEvent(AudioAdPlatform audioAdPlatform, double revenue,
                                                  AudioAdFormat audioAdType) {
  SDKLog::Info("Tracking audio revenue event.");
  _platform->TrackAudioAdRevenueEvent(audioAdPlatform, revenue, audioAdType);
}

// One method serves the audio formats, with `adFormat` telling them apart, whereas audio
// impressions have a method for each kind.
void AppTrackingManager::TrackAudioMissedOpportunityEvent(AudioAdFormat adFormat) {
  SDKLog::Info("Tracking audio missed opportunity event.");
  _platform->TrackAudioAdMissedOpportunityEvent(adFormat);
}

}  // namespace vantorel::sdk
