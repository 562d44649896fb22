/*
 * Journals the ad-quality SDK's calls and answers a start with success or one of two errors.
 */
#include "desktop/ironsource/desktop_ad_quality.h"

#include <nlohmann/json.hpp>

#include "engine/io/network.h"

namespace vantorel::desktop {

using namespace sdk;

// The app key is left unnamed and out of the journal.
void DesktopAdQuality::Initialize(const std::string& /*appKey*/, const ISAdQualityConfig& config) {
  Record(__func__, engine::Json{{"testMode", config.testMode},
                                {"logLevel", NameOf(config.logLevel)},
                                {"userId", config.userId}});
  if (!config.initCallback) return;
  // The callback is held by reference, so it must live until the answer; config need not.
  Answer([this, &callback = *config.initCallback] {
    // The network comes first: offline, the error is NoNetwork even with FailStart set.
    if (!engine::Network::IsReachable()) {
      callback.adQualitySdkInitFailed(ISAdQualityInitError::NoNetwork, "No internet connection");
    } else if (knobs.FailStart) {
      callback.adQualitySdkInitFailed(ISAdQualityInitError::Refused, "The app key was refused");
    } else {
      callback.adQualitySdkInitSuccess();
    }
  });
}

void DesktopAdQuality::SendCustomMediationRevenue(const ISAdQualityCustomMediationRevenue& revenue) {
  Record(__func__, NameOf(revenue.mediationNetwork), NameOf(revenue.adType), revenue.revenue,
         revenue.placement);
}

}  // namespace vantorel::desktop
