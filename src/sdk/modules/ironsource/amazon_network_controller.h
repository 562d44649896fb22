#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "sdk/core/settings/settings.h"
#include "sdk/modules/ironsource/amazon_port.h"

namespace vantorel::sdk {

// Asks Amazon for a bid ahead of a load. Without an app id it makes no call at all. Main thread only.
class AmazonNetworkController : public engine::Tracked {
 public:
  // Both texts are empty when there is no bid.
  using Completion = std::function<void(const std::string& networkKey, const std::string& networkData)>;

  AmazonNetworkController(const Settings& settings, AmazonPort& amazon)
      : _configs(settings.SDKConfigs), _amazon(amazon) {}

  void Initialize();
  bool IsInitialized() { return _amazon.IsInitialized(); }

  // Each calls `onComplete` exactly once, if the controller lives that long; at once when there is no slot.
  void LoadBanner(Completion onComplete);
  void LoadInterstitial(Completion onComplete);
  void LoadRewarded(Completion onComplete);

 private:
  using NetworkDataBuilder = std::string (AmazonPort::*)(const std::string&, const ApsAdResponse&);

  bool IsActive() const { return !_configs.AmazonAndroidAppId.empty(); }
  // A failure is logged when `videoName` is not empty.
  void RequestBid(ApsAdRequest request, NetworkDataBuilder buildNetworkData, std::string videoName,
                  Completion onComplete);

  const SDKConfigs& _configs;
  AmazonPort& _amazon;
};

}  // namespace vantorel::sdk
