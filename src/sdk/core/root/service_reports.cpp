/*
 * Connects events of the native ads, consent, tracking and remote config managers to analytics
 * calls, and those of the help desk to the log. ReportServiceEvents is the entry point and needs
 * Managers::Create to have run, since it dereferences the pointers unchecked. Call it once, as
 * each call adds the handlers again. The handlers hold references to the managers, which must
 * therefore still exist whenever an event is raised.
 */
#include "sdk/core/root/service_reports.h"

#include "sdk/core/analytics/analytics_manager.h"
#include "sdk/core/app_tracking/app_tracking_manager.h"
#include "sdk/core/consent/data_collection_manager.h"
#include "sdk/core/help_desk/help_desk_manager.h"
#include "sdk/core/native_ads/native_ad_manager.h"
#include "sdk/core/remote_config/remote_config_manager.h"
#include "sdk/core/root/managers.h"

namespace vantorel::sdk {
namespace {

// The handlers capture reference parameters, which means the managers themselves, so they stay
// valid after this function returns. The platform ID is read anew for each event.
void ReportNativeAds(NativeAdManager& ads, AnalyticsManager& analytics) {
  if (ads.IsDummy()) return;
  ads.OnChannelImpressionEarned.Add(&analytics, [&](const std::string& channel) {
    analytics.LogNativeAdImpressionEarned(ads.PlatformID(), channel);
  });
  ads.OnChannelPlaybackStarted.Add(&analytics, [&](const std::string& channel) {
    analytics.LogNativeAdPlaybackStarted(ads.PlatformID(), channel);
  });
  ads.OnReady.Add(&analytics, [&] { analytics.LogNativeAdReady(ads.PlatformID()); });
  ads.OnFailed.Add(&analytics,
                   [&](const std::string& reason) { analytics.LogNativeAdFailed(ads.PlatformID(), reason); });
}

void ReportConsent(DataCollectionManager& consent, AnalyticsManager& analytics) {
  consent.OnGDPRConsentPanelShown.Add(&analytics, [&](GDPRConsentRequirmentReason reason) {
    analytics.LogGenericEventWithParams("ConsentPanelShown", "ConsentRequirmentReason", NameOf(reason));
  });
  consent.OnConsentPanelClosed.Add(&analytics, [&](bool accepted) {
    // A panel closed without consent sends nothing.
    if (accepted) analytics.LogGenericEvent("UserAcceptedConsent");
  });
  consent.OnATTDialogResult.Add(&analytics, [&](ATTStatus status) {
    analytics.LogGenericEventWithParams("ATTDialogResult", "Status", NameOf(status));
  });
  consent.OnCMPConsentResultChanged.Add(&analytics,
                                        [&](CMPConsentResult result, const std::string& gameScreen) {
                                          AnalyticsParams parameters{{"Applicable", result.isApplicable},
                                                                     {"ConsentGiven", result.isConsentGiven},
                                                                     {"DataSharable", result.DataSharable()}};
                                          // The three flags go out with each result, but
                                          // GameScreen is left out when empty, so its absence in a
                                          // report means that no screen was named.
                                          if (!gameScreen.empty())
                                            parameters.push_back({"GameScreen", gameScreen});
                                          analytics.LogGenericEventWithParams("CMPConsentResult", parameters);
                                        });
}

// Runs on each OnConversionValueUpdated and sends the value and the three counts together, so that
// the four properties are refreshed as a set.
void ReportConversionValue(const AppTrackingManager& tracking, AnalyticsManager& analytics) {
  SDKLog::Info("Sending conversion value params as user property to analytics with the value : {0}",
               tracking.ConversionValueInt());
  analytics.SetUserProperty("ConversionValue", ToText(tracking.ConversionValueInt()));
  analytics.SetUserProperty("ConversionBannerCount", ToText(tracking.ShownBannerCount()));
  analytics.SetUserProperty("ConversionInterCount", ToText(tracking.ShownInterstitialCount()));
  analytics.SetUserProperty("ConversionRewardedCount", ToText(tracking.ShownRewardedCount()));
}

void HelpDesk_OnHandleHelpshiftEvent(const std::string& name, const HelpDeskData&) {
  SDKLog::Info("HelpDesk, handle {} event.", name);
}

void HelpDesk_OnAuthenticationFailed(const std::string& reason) {
  SDKLog::Error("HelpDesk, Authentication filed {}.", reason);
}

}  // namespace

void ReportServiceEvents(const Managers& managers) {
  AnalyticsManager& analytics = *managers.analytics;
  AppTrackingManager& tracking = *managers.appTracking;

  ReportNativeAds(*managers.nativeAds, analytics);
  ReportConsent(*managers.dataCollection, analytics);
  tracking.OnConversionValueUpdated.Add(&analytics, [&] { ReportConversionValue(tracking, analytics); });
  // The event's value is a fixed 0; the information travels in the IsInLoading parameter, and the
  // float is ignored.
  managers.remoteConfig->OnRemoteFetched.Add(&analytics, [&](bool isInLoading, float) {
    analytics.LogGenericEventWithValue("RemoteConfig_Fetched", 0, {{"IsInLoading", isInLoading}});
  });
  // Both handlers are plain functions that just write to the log, so no object is passed along
  // with them.
  managers.helpDesk->OnHandleHelpshiftEvent.Add(HelpDesk_OnHandleHelpshiftEvent);
  managers.helpDesk->OnAuthenticationFailed.Add(HelpDesk_OnAuthenticationFailed);
}

}  // namespace vantorel::sdk
