/*
 * Journals the pre-bid calls and hands out made-up bids. LoadAd answers with a numbered bid id,
 * and the three network-data getters join a slot and such an id into one string through
 * NetworkData(). Without Initialize, a request ends in a failure.
 */
#include "desktop/ironsource/desktop_amazon.h"

#include <nlohmann/json.hpp>

namespace vantorel::desktop {

using namespace sdk;

void DesktopAmazon::Initialize(const std::string& /*appId*/) {
  Record(__func__);
  _isStarted = true;
}

bool DesktopAmazon::IsInitialized() {
  Record(__func__);
  return _isStarted;
}

void DesktopAmazon::EnableTesting(bool enabled) { Record(__func__, enabled); }
void DesktopAmazon::EnableLogging(bool enabled) { Record(__func__, enabled); }
void DesktopAmazon::UseGeoLocation(bool use) { Record(__func__, use); }
void DesktopAmazon::SetMRAIDPolicy(ApsMraidPolicy policy) { Record(__func__, NameOf(policy)); }
void DesktopAmazon::SetAdNetworkInfo(ApsAdNetwork network) { Record(__func__, NameOf(network)); }
void DesktopAmazon::SetMRAIDSupportedVersions(const std::vector<std::string>& versions) {
  Record(__func__, versions);
}

void DesktopAmazon::LoadAd(ApsAdRequest request) {
  Record(__func__, request.kind == ApsAdRequest::Kind::Banner ? "Banner" : "Video", request.width,
         request.height, request.slotId);
  Answer([this, request = std::move(request)] {
    // Judged inside the answer and not at the request, so an Initialize that comes between the two
    // still counts.
    if (_isStarted && HasFill()) {
      // The first bid is bid-1; requests that fail use up no number.
      request.onSuccess({"bid-" + std::to_string(++_bidCount)});
    } else {
      request.onFailure({3, "No bid"});
    }
  });
}

std::string DesktopAmazon::GetBannerNetworkData(const std::string& slotId, const ApsAdResponse& response) {
  return NetworkData(__func__, slotId, response);
}
std::string DesktopAmazon::GetInterstitialNetworkData(const std::string& slotId,
                                                      const ApsAdResponse& response) {
  return NetworkData(__func__, slotId, response);
}
std::string DesktopAmazon::GetRewardedNetworkData(const std::string& slotId, const ApsAdResponse& response) {
  return NetworkData(__func__, slotId, response);
}

// The caller passes its own name as the call, so the journal shows the public method and not this
// helper. Slot s1 with bid-1 gives s1:bid-1.
std::string DesktopAmazon::NetworkData(std::string_view call, const std::string& slotId,
                                       const ApsAdResponse& response) {
  Record(call, slotId, response.bidId);
  return slotId + ":" + response.bidId;
}

}  // namespace vantorel::desktop
