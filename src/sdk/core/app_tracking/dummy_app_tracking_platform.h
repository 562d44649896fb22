/*
 * Fulfils the attribution interface without contacting a service. Calls that would send something
 * pass their own name and arguments to the log and change no state here. Queries return fixed
 * values, empty apart from the platform id, so callers can run their usual path and find no data.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "sdk/core/app_tracking/app_tracking_platform_base.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

// Only logs, and never reports ready.
class DummyAppTrackingPlatform : public AppTrackingPlatformBase {
 public:
  explicit DummyAppTrackingPlatform(SdkContext& context) : AppTrackingPlatformBase(context) {}

  std::string PlatformID() const override { return "Dummy"; }
  std::string AppTrackingUserId() override { return ""; }
  // By the interface's contract this means "not reported yet", so a caller that waits for the data
  // goes on waiting.
  std::optional<AppTrackingConversionData> GetAppTrackingConversionData() override { return std::nullopt; }
  // An empty object rather than a JSON null, as the interface promises an object. For any key,
  // PayloadText then gives an empty text and PayloadFlag gives false.
  engine::Json DeepLinkParamsDictionary() const override { return engine::Json::object(); }
  std::string DeferredIdKey() const override { return ""; }
  std::string DeepLinkReferrerIdKey() const override { return ""; }
  // The token is logged but not assigned in this body, and the link is empty, so a caller has to
  // cope with an empty link.
  std::string GenerateInviteLink(const TrackingValues& parameters, std::string& referenceToken) override {
    // __func__ names the function that encloses it, so it must be written in each method; moved
    // into a shared helper, it would log the helper's name.
    SDKLog::DummyCall(__func__, parameters, referenceToken);
    return "";
  }

  void Initialize(UnifiedConsentStatus status) override { SDKLog::DummyCall(__func__, status); }
  void DataSharableChanged(UnifiedConsentStatus status) override { SDKLog::DummyCall(__func__, status); }
  void SetCustomerUserId(const std::string& userId) override { SDKLog::DummyCall(__func__, userId); }
  void TrackInterstitialClickEvent() override { SDKLog::DummyCall(__func__); }
  void TrackInterstitialImpressionEvent() override { SDKLog::DummyCall(__func__); }
  // The count is logged as it comes, without a test for a milestone, because the caller has
  // already made that decision.
  void TrackInterstitialFifthEvent(int count) override { SDKLog::DummyCall(__func__, count); }
  void TrackInterstitialMissedOpportunityEvent() override { SDKLog::DummyCall(__func__); }
  void TrackRewardedImpressionEvent() override { SDKLog::DummyCall(__func__); }
  void TrackRewardedFifthEvent(int count) override { SDKLog::DummyCall(__func__, count); }
  void TrackRewardedMissedOpportunityEvent() override { SDKLog::DummyCall(__func__); }
  void TrackBannerImpressionEvent() override { SDKLog::DummyCall(__func__); }
  void TrackBannerFifteenthEvent(int count) override { SDKLog::DummyCall(__func__, count); }
  void TrackAppOpenImpressionEvent() override { SDKLog::DummyCall(__func__); }
  void TrackAppOpenFifthEvent(int count) override { SDKLog::DummyCall(__func__, count); }
  void TrackAppOpenMissedOpportunityEvent() override { SDKLog::DummyCall(__func__); }
  void TrackAppOpenClickEvent() override { SDKLog::DummyCall(__func__); }
  void TrackEvent(const std::string& eventKey, const std::optional<TrackingValues>& values) override {
    // The optional is passed on unopened, so an event without values needs no special case.
    SDKLog::DummyCall(__func__, eventKey, values);
  }
  void TrackAdRevenueEvent(const std::string& platformID, double revenue, const std::string& networkName,
                           const std::string& adUnitId, const std::string& placement,
                           const std::string& adType) override {
    SDKLog::DummyCall(__func__, platformID, revenue, networkName, adUnitId, placement, adType);
  }
  void TrackPurchaseRevenueEvent(const std::string& productId, const std::string& productType, double revenue,
                                 const std::string& currency, const std::string& transactionId) override {
    SDKLog::DummyCall(__func__, productId, productType, revenue, currency, transactionId);
  }
  // The value is not kept, so a later call cannot be compared with an earlier one here.
  void UpdateConversionValue(int value) override { SDKLog::DummyCall(__func__, value); }
  void TrackAudioRewardedImpressionEvent() override { SDKLog::DummyCall(__func__); }
  void TrackAudioSkippableImpressionEvent() override { SDKLog::DummyCall(__func__); }
  void TrackAudioAdRevenueEvent(AudioAdPlatform platform, double revenue, AudioAdFormat format) override {
    SDKLog::DummyCall(__func__, platform, revenue, format);
  }
  void TrackAudioAdMissedOpportunityEvent(AudioAdFormat format) override {
    SDKLog::DummyCall(__func__, format);
  }
};

}  // namespace vantorel::sdk
