/*
 * Joins the Amazon port to AdStandIn, whose recording, answers and knobs the methods use. Its own
 * state is small: a started flag that LoadAd checks, and a count from which the bid ids are made.
 */
#pragma once

#include "desktop/ads/ad_stand_in.h"
#include "sdk/modules/ironsource/amazon_port.h"

namespace vantorel::desktop {

// The stand-in for the pre-bid SDK. It bids whenever it has started and has a network.
class DesktopAmazon final : public sdk::AmazonPort, public AdStandIn {
 public:
  // FailStart is not among the knobs, as Initialize has no way to fail.
  explicit DesktopAmazon(Journal& journal)
      : AdStandIn(journal, {"amazon", "Amazon", {"AnswerSeconds", "NoFill"}}) {}

  void Initialize(const std::string& appId) override;
  bool IsInitialized() override;
  void EnableTesting(bool enabled) override;
  void EnableLogging(bool enabled) override;
  void UseGeoLocation(bool use) override;
  void SetMRAIDPolicy(sdk::ApsMraidPolicy policy) override;
  void SetAdNetworkInfo(sdk::ApsAdNetwork network) override;
  void SetMRAIDSupportedVersions(const std::vector<std::string>& versions) override;

  void LoadAd(sdk::ApsAdRequest request) override;
  std::string GetBannerNetworkData(const std::string& slotId, const sdk::ApsAdResponse& response) override;
  std::string GetInterstitialNetworkData(const std::string& slotId,
                                         const sdk::ApsAdResponse& response) override;
  std::string GetRewardedNetworkData(const std::string& slotId, const sdk::ApsAdResponse& response) override;

 private:
  std::string NetworkData(std::string_view call, const std::string& slotId,
                          const sdk::ApsAdResponse& response);

  // Set by Initialize and never cleared.
  bool _isStarted = false;
  // Counts the bids given, not the requests, so ids do not repeat within one object.
  int _bidCount = 0;
};

}  // namespace vantorel::desktop
