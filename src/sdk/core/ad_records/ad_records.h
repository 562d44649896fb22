// What happened to a banner or a full-screen ad. Ad platforms make these records; the ad manager, analytics
// and attribution read them. A text that a network did not give is empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

enum class AdType { Banner, Interstitial, Offerwall, Rewarded, AppOpen };
VANTOREL_ENUM_NAMES(AdType, Banner, Interstitial, Offerwall, Rewarded, AppOpen)

enum class AdPlatform { ApplovinMax, IronSource };
VANTOREL_ENUM_NAMES(AdPlatform, ApplovinMax, IronSource)

// The error codes of the failures that the SDK detects itself; a network's own codes are positive.
enum class AdFailReason { Unknown = -1, NotReady = -2, DisplayFailed = -3, Offline = -4 };
VANTOREL_ENUM_NAMES(AdFailReason, Unknown, NotReady, DisplayFailed, Offline)

struct AdEvent {
  const std::string& ToString() const { return AdEventName; }

  // The platform's name for what happened, such as "interstitial_missed_opportunity".
  std::string AdEventName;
  std::string Network;
  sdk::AdType AdType = sdk::AdType::Banner;
  // The origin of the request. The ad manager fills in this and ScreenName for full-screen ads.
  std::string AdName;
  std::string InstanceId;
  std::string InstanceName;
  std::string ScreenName;
  std::string PlatformId;
};

struct AdSuccessEvent : AdEvent {
  AdSuccessEvent() = default;
  AdSuccessEvent(std::string eventName, sdk::AdType type, std::string adName, std::optional<double> cpm,
                 std::string cpmCurrency, std::string platformId, std::string network = {},
                 std::string instanceId = {}, std::string instanceName = {});

  std::optional<double> Cpm;
  std::string CpmCurrency;
};

struct AdErrorEvent : AdEvent {
  AdErrorEvent() = default;
  AdErrorEvent(std::string eventName, int64_t errorCode, sdk::AdType type, std::string adName,
               std::string platformId, std::string network = {}, std::string instanceId = {},
               std::string instanceName = {});

  bool Is(AdFailReason reason) const { return AdErrorCode == static_cast<int64_t>(reason); }

  int64_t AdErrorCode = 0;
};

// One paid impression. Revenues are in US dollars.
struct AdInfo {
  sdk::AdPlatform AdPlatform = sdk::AdPlatform::IronSource;
  std::string AdUnitID{};
  std::string AdFormat{};
  std::string NetworkName{};
  std::string NetworkPlacement{};
  std::string Placement{};
  std::string CreativeID{};
  double Revenue = 0;
  std::string RevenuePrecision{};
  sdk::AdType AdType = sdk::AdType::Banner;
  std::string AuctionId{};
  std::string Country{};
  std::string Ab{};
  std::string SegmentName{};
  std::string InstanceName{};
  std::string InstanceId{};
  double LifetimeRevenue = 0;
  std::string EncryptedCPM{};
  int ConversionValue = 0;
  // The network's whole record, as text.
  std::string AllData{};
};

}  // namespace vantorel::sdk
