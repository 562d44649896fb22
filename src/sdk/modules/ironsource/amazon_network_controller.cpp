/*
 * Asks Amazon for a bid on one ad slot and hands it on as a network key and a data text. The three
 * Load methods differ only in the request, the port method that formats the response and the name
 * used for logging; RequestBid does the rest. A missing app id, an empty slot and a failed request
 * all become two empty texts, so the caller has one way to see that there is no bid.
 */
#include "sdk/modules/ironsource/amazon_network_controller.h"

#include "sdk/core/log/sdk_log.h"
#include "sdk/core/utilities/utils.h"

namespace vantorel::sdk {
namespace {

ApsAdRequest VideoRequest(const std::string& slotId) { return {ApsAdRequest::Kind::Video, 320, 480, slotId}; }

}  // namespace

void AmazonNetworkController::Initialize() {
  if (!IsActive()) return;
  const bool isTest = Utils::IsSDKTest();
  _amazon.Initialize(_configs.AmazonAndroidAppId);
  _amazon.EnableTesting(isTest);
  _amazon.EnableLogging(isTest);
  _amazon.UseGeoLocation(true);
  _amazon.SetMRAIDPolicy(ApsMraidPolicy::CUSTOM);
  _amazon.SetAdNetworkInfo(ApsAdNetwork::IRON_SOURCE);
  _amazon.SetMRAIDSupportedVersions({"1.0", "2.0", "3.0"});
}

void AmazonNetworkController::LoadBanner(Completion onComplete) {
  // The empty name keeps a failed banner bid out of the log.
  RequestBid({ApsAdRequest::Kind::Banner, 320, 50, _configs.AmazonAndroidBannerSlotId},
             &AmazonPort::GetBannerNetworkData, "", std::move(onComplete));
}

void AmazonNetworkController::LoadInterstitial(Completion onComplete) {
  RequestBid(VideoRequest(_configs.AmazonAndroidInterstitialSlotId), &AmazonPort::GetInterstitialNetworkData,
             "Interstitial", std::move(onComplete));
}

void AmazonNetworkController::LoadRewarded(Completion onComplete) {
  RequestBid(VideoRequest(_configs.AmazonAndroidRewardedSlotId), &AmazonPort::GetRewardedNetworkData,
             "Rewarded", std::move(onComplete));
}

void AmazonNetworkController::RequestBid(ApsAdRequest request, NetworkDataBuilder buildNetworkData,
                                         std::string videoName, Completion onComplete) {
  // Every outcome goes through this wrapper. The handle also protects a completion that captures
  // the controller's owner, as the ad platform's does, because the answer is dropped once the
  // controller is gone.
  const auto answer = [self = engine::Handle(this), onComplete](const std::string& key,
                                                                const std::string& data) {
    if (self && onComplete) onComplete(key, data);
  };
  if (!IsActive() || request.slotId.empty()) {
    // This answers before the Load method returns, so callers must be ready for a completion
    // within their own call.
    answer("", "");
    return;
  }
  // The data text is built before `answer` checks the handle, so this captures the port and a copy
  // of the slot id instead of `this`. The port must outlive the request.
  request.onSuccess = [&amazon = _amazon, slotId = request.slotId, buildNetworkData,
                       answer](const ApsAdResponse& response) {
    answer(AmazonPort::APS_IRON_SOURCE_NETWORK_KEY, (amazon.*buildNetworkData)(slotId, response));
  };
  request.onFailure = [videoName, answer](const ApsAdError& error) {
    if (!videoName.empty()) {
      SDKLog::Warning({"Amazon load {} video failed with error code: {} message: {}", "RequestBid"},
                      videoName, error.code, error.message);
    }
    answer("", "");
  };
  _amazon.LoadAd(std::move(request));
}

}  // namespace vantorel::sdk
