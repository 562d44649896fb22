// The pre-bid SDK (Amazon Publisher Services), as far as the controller uses it. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

enum class ApsMraidPolicy { CUSTOM };
VANTOREL_ENUM_NAMES(ApsMraidPolicy, CUSTOM)

enum class ApsAdNetwork { IRON_SOURCE };
VANTOREL_ENUM_NAMES(ApsAdNetwork, IRON_SOURCE)

struct ApsAdResponse {
  std::string bidId;
};

struct ApsAdError {
  int code = 0;
  std::string message;
};

struct ApsAdRequest {
  enum class Kind { Banner, Video };

  Kind kind = Kind::Banner;
  int width = 0;
  int height = 0;
  std::string slotId;
  // Exactly one of the two is called, on a later frame.
  std::function<void(const ApsAdResponse&)> onSuccess;
  std::function<void(const ApsAdError&)> onFailure;
};

class AmazonPort {
 public:
  static constexpr char APS_IRON_SOURCE_NETWORK_KEY[] = "APS";

  virtual ~AmazonPort() = default;

  virtual void Initialize(const std::string& appId) = 0;
  virtual bool IsInitialized() = 0;
  virtual void EnableTesting(bool enabled) = 0;
  virtual void EnableLogging(bool enabled) = 0;
  virtual void UseGeoLocation(bool use) = 0;
  virtual void SetMRAIDPolicy(ApsMraidPolicy policy) = 0;
  virtual void SetAdNetworkInfo(ApsAdNetwork network) = 0;
  virtual void SetMRAIDSupportedVersions(const std::vector<std::string>& versions) = 0;

  virtual void LoadAd(ApsAdRequest request) = 0;
  // A bid in the form that the mediation SDK takes.
  virtual std::string GetBannerNetworkData(const std::string& slotId, const ApsAdResponse& response) = 0;
  virtual std::string GetInterstitialNetworkData(const std::string& slotId,
                                                 const ApsAdResponse& response) = 0;
  virtual std::string GetRewardedNetworkData(const std::string& slotId, const ApsAdResponse& response) = 0;
};

}  // namespace vantorel::sdk
