// An install-attribution service. It must accept every call before Initialize, and when it could not start.
// Main thread only.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/json.h"
#include "sdk/core/ad_records/audio_ad_records.h"
#include "sdk/core/common/platform_base.h"

namespace vantorel::sdk {

class DataCollectionManager;

// Keys and values, in the order in which they are sent.
using TrackingValues = std::vector<std::pair<std::string, std::string>>;

// Where an install came from. A name is absent when the service reports it as null.
struct AppTrackingConversionData {
  std::string Id;
  std::string Name;
  std::optional<std::string> NetworkName;
  std::optional<std::string> CampaignName;
  std::optional<std::string> AdSetName;
  std::optional<std::string> AdName;
  bool IsOrganic = false;

  bool operator==(const AppTrackingConversionData&) const = default;
};

class AppTrackingPlatformBase : public ServicePlatform {
 public:
  virtual std::string PlatformID() const = 0;
  virtual std::string AppTrackingUserId() = 0;
  // None until the service has reported it.
  virtual std::optional<AppTrackingConversionData> GetAppTrackingConversionData() = 0;
  // A JSON object, and the keys in it that hold whether the link was deferred and who sent the invitation.
  virtual engine::Json DeepLinkParamsDictionary() const = 0;
  virtual std::string DeferredIdKey() const = 0;
  virtual std::string DeepLinkReferrerIdKey() const = 0;

  virtual void Initialize(UnifiedConsentStatus consentStatus) = 0;
  virtual void DataSharableChanged(UnifiedConsentStatus consentStatus) = 0;
  virtual void SetCustomerUserId(const std::string& userId) = 0;
  virtual std::string GenerateInviteLink(const TrackingValues& parameters, std::string& referenceToken) = 0;

  // `count` is the number of such ads shown so far; the root decides which counts are milestones.
  virtual void TrackInterstitialClickEvent() = 0;
  virtual void TrackInterstitialImpressionEvent() = 0;
  virtual void TrackInterstitialFifthEvent(int count) = 0;
  virtual void TrackInterstitialMissedOpportunityEvent() = 0;
  virtual void TrackRewardedImpressionEvent() = 0;
  virtual void TrackRewardedFifthEvent(int count) = 0;
  virtual void TrackRewardedMissedOpportunityEvent() = 0;
  virtual void TrackBannerImpressionEvent() = 0;
  virtual void TrackBannerFifteenthEvent(int count) = 0;
  virtual void TrackAppOpenImpressionEvent() = 0;
  virtual void TrackAppOpenFifthEvent(int count) = 0;
  virtual void TrackAppOpenMissedOpportunityEvent() = 0;
  virtual void TrackAppOpenClickEvent() = 0;

  virtual void TrackEvent(const std::string& eventKey, const std::optional<TrackingValues>& values) = 0;
  virtual void TrackAdRevenueEvent(const std::string& platformID, double revenue,
                                   const std::string& networkName, const std::string& adUnitId,
                                   const std::string& placement, const std::string& adType) = 0;
  virtual void TrackPurchaseRevenueEvent(const std::string& productId, const std::string& productType,
                                         double revenue, const std::string& currency,
                                         const std::string& transactionId) = 0;
  virtual void UpdateConversionValue(int value) = 0;

  virtual void TrackAudioRewardedImpressionEvent() = 0;
  virtual void TrackAudioSkippableImpressionEvent() = 0;
  virtual void TrackAudioAdRevenueEvent(AudioAdPlatform platform, double revenue, AudioAdFormat format) = 0;
  virtual void TrackAudioAdMissedOpportunityEvent(AudioAdFormat format) = 0;

  // With the DeepLinkParamsDictionary.
  engine::Event<const engine::Json&> OnDeepLinkReceived;

 protected:
  using ServicePlatform::ServicePlatform;

  // Not in the constructor: the manager hands it over right afterwards.
  DataCollectionManager& GetDataCollectionManager() const { return *_dataCollectionManager; }
  void DeepLinkReceived();

  // What the service calls each event; the platform fills them in.
  std::string InterstitialClickEventToken;
  std::string InterstitialImpressionEventToken;
  std::string InterstitialMissedOpportunityEventToken;
  std::string RewardedImpressionEventToken;
  std::string RewardedMissedOpportunityEventToken;
  std::string BannerImpressionEventToken;
  std::string AppOpenImpressionEventToken;
  std::string AppOpenMissedOpportunityEventToken;
  std::string AppOpenClickEventToken;
  std::string AudioAdRewardedImpression;
  std::string AudioAdSkippableImpression;
  std::string AudioRewardedMissedOpportunityEventToken;
  std::string AudioSkippableMissedOpportunityEventToken;
  std::string IAPEventToken;

 private:
  friend class AppTrackingManager;

  DataCollectionManager* _dataCollectionManager = nullptr;
};

}  // namespace vantorel::sdk
