// The SDK's front for install attribution: ad milestones, the conversion value, deep links and invite links.
// Main thread only.
#pragma once

#include <memory>

#include "sdk/core/app_tracking/app_tracking_platform_base.h"
#include "sdk/core/common/manager_base.h"

namespace vantorel::sdk {

struct AppTrackingManagerSave;

class AppTrackingManager final : public ManagerBase {
 public:
  AppTrackingManager(SdkContext& context, DataCollectionManager& dataCollectionManager);

  std::string PlatformId() const { return _platform->PlatformID(); }
  std::string AppTrackingUserId() const { return _platform->AppTrackingUserId(); }
  std::optional<AppTrackingConversionData> GetAppTrackingConversionData() const {
    return _platform->GetAppTrackingConversionData();
  }
  DataCollectionManager& GetDataCollectionManager() const { return _dataCollectionManager; }

  engine::Json DeepLinkParams() const;
  std::string DeepLinkReferrerIdKey() const { return _platform->DeepLinkReferrerIdKey(); }
  // Of the latest deep link; empty when it named nobody.
  const std::string& ReferrerId() const { return _referrerId; }
  // These two are of the latest deep link that did name somebody.
  bool IsFoundDeepLinkReferrer() const { return _isFoundDeepLinkReferrer; }
  bool IsDeferredDeepLink() const { return _isDeferredDeepLink; }

  // What the user's ads have been worth. It and the counts grow only on iOS, and only while it is updatable:
  // for 24 hours from the first session.
  float ConversionValue() const;
  // As it is reported: rounded, halves to even, and at most 63.
  int ConversionValueInt() const;
  bool IsConversionValueUpdatable() const;
  int ShownBannerCount() const;
  int ShownInterstitialCount() const;
  int ShownRewardedCount() const;
  int ShownAppOpenCount() const;

  void SetCustomerUserId(const std::string& userId) { _platform->SetCustomerUserId(userId); }
  // `source` only goes to OnInviteLinkGenerated.
  std::string GenerateInviteLink(const std::string& source, const TrackingValues& parameters = {});

  void TrackInterstitialClickEvent();
  void TrackInterstitialImpressionEvent();
  void TrackInterstitialCountEvent(int count);
  void TrackInterstitialMissedOpportunityEvent();
  void TrackRewardedImpressionEvent();
  void TrackRewardedCountEvent(int count);
  void TrackRewardedMissedOpportunityEvent();
  void TrackBannerImpressionEvent();
  void TrackBannerCountEvent(int count);
  void TrackAppOpenImpressionEvent();
  void TrackAppOpenCountEvent(int count);
  void TrackAppOpenMissedOpportunityEvent();
  void TrackAppOpenClickEvent();

  void TrackEvent(const std::string& eventKey, const std::optional<TrackingValues>& values = {}) {
    _platform->TrackEvent(eventKey, values);
  }
  void TrackAdRevenueEvent(const std::string& platformID, double revenue, const std::string& networkName,
                           const std::string& adUnitId, const std::string& placement,
                           const std::string& adType);
  void TrackPurchaseRevenueEvent(const std::string& productId, const std::string& productType, double revenue,
                                 const std::string& currency, const std::string& transactionId) {
    _platform->TrackPurchaseRevenueEvent(productId, productType, revenue, currency, transactionId);
  }

  void TrackAudioRewardedImpressionEvent();
  void TrackAudioSkippableImpressionEvent();
  void TrackAudioAdRevenueEvent(AudioAdPlatform audioAdPlatform, double revenue, AudioAdFormat audioAdType);
  void TrackAudioMissedOpportunityEvent(AudioAdFormat adFormat);

  void Initialize(UnifiedConsentStatus consentStatus, bool isFirstSession,
                  engine::DateTime firstSessionDateTime) override;
  void OnDataSharableChanged(UnifiedConsentStatus status) override;
  void OnRemoteConfigLoaded() override {}

  engine::Event<> OnConversionValueUpdated;
  engine::Event<const engine::Json&> OnDeepLinkReceived;
  // The link, the reference token and the source.
  engine::Event<const std::string&, const std::string&, const std::string&> OnInviteLinkGenerated;

 private:
  // Adds one to that counter and returns true, when impressions count towards the conversion value.
  bool CountImpression(int AppTrackingManagerSave::*counter);
  void CountFullScreenImpression(int AppTrackingManagerSave::*counter);
  void UpdateConversionValueForImpression(int shownCount, const std::vector<float>& factors);
  void HandleDeepLink(const engine::Json& parameters);

  std::unique_ptr<AppTrackingPlatformBase> _platform;
  DataCollectionManager& _dataCollectionManager;
  engine::DateTime _firstSessionTime;
  std::string _referrerId;
  bool _isFoundDeepLinkReferrer = false;
  bool _isDeferredDeepLink = false;
};

}  // namespace vantorel::sdk
