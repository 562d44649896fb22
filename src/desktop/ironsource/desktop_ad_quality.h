#pragma once

#include "desktop/ads/ad_stand_in.h"
#include "sdk/modules/ironsource/ad_quality_port.h"

namespace vantorel::desktop {

// The stand-in for the ad-quality SDK. Its start fails without a network.
class DesktopAdQuality final : public sdk::AdQualityPort, public AdStandIn {
 public:
  explicit DesktopAdQuality(Journal& journal)
      : AdStandIn(journal, {"ad_quality", "AdQuality", {"AnswerSeconds", "FailStart"}}) {}

  void Initialize(const std::string& appKey, const sdk::ISAdQualityConfig& config) override;
  void SendCustomMediationRevenue(const sdk::ISAdQualityCustomMediationRevenue& revenue) override;
};

}  // namespace vantorel::desktop
