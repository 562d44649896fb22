#pragma once

#include "sdk/core/ad_records/ad_records.h"
#include "sdk/core/analytics/analytics_values.h"

namespace vantorel::sdk {

// Ad events as parameter lists, for the services that have no ad events of their own.
class AnalyticsUtils {
 public:
  static constexpr char AdFailErrorCodeParamName[] = "AdErrorCode";
  static constexpr char AdNetworkParamName[] = "Network";
  static constexpr char AdTypeParamName[] = "AdType";
  static constexpr char AdOriginParamName[] = "AdOrigin";
  static constexpr char AdInstanceIdParamName[] = "InstanceId";
  static constexpr char AdInstanceNameParamName[] = "InstanceName";
  static constexpr char AdRevenueParamName[] = "Revenue";
  static constexpr char AdRevenueCurrencyParamName[] = "RevenueCurrency";
  static constexpr char AdScreenNameParamName[] = "Screen";

  static AnalyticsParams CreateAdErrorEventTuple(const AdErrorEvent& event);
  static AnalyticsParams CreateAdSuccessEventTuple(const AdSuccessEvent& event);
};

}  // namespace vantorel::sdk
