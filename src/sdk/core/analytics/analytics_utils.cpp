/*
 * Copies the fields of a failed or successful ad event into an ordered list of named values that a
 * generic event can carry.
 */
#include "sdk/core/analytics/analytics_utils.h"

namespace vantorel::sdk {

AnalyticsParams AnalyticsUtils::CreateAdErrorEventTuple(const AdErrorEvent& event) {
  return {{AdFailErrorCodeParamName, event.AdErrorCode},
          {AdNetworkParamName, event.Network},
          {AdTypeParamName, event.AdType},
          {AdOriginParamName, event.AdName},
          {AdInstanceIdParamName, event.InstanceId},
          {AdInstanceNameParamName, event.InstanceName},
          {AdScreenNameParamName, event.ScreenName}};
}

AnalyticsParams AnalyticsUtils::CreateAdSuccessEventTuple(const AdSuccessEvent& event) {
  // An event without a Cpm reports revenue 0, which a reader cannot tell from a real zero. The
  // error list has no revenue pair and starts with the error code instead.
  return {{AdNetworkParamName, event.Network},
          {AdTypeParamName, event.AdType},
          {AdOriginParamName, event.AdName},
          {AdInstanceIdParamName, event.InstanceId},
          {AdInstanceNameParamName, event.InstanceName},
          {AdRevenueParamName, event.Cpm.value_or(0)},
          {AdRevenueCurrencyParamName, event.CpmCurrency},
          {AdScreenNameParamName, event.ScreenName}};
}

}  // namespace vantorel::sdk
