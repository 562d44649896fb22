/*
 * Builds the records of ad successes and failures, handing the shared texts to AdEvent in its
 * order of fields, which is not the order of the parameters.
 */
#include "sdk/core/ad_records/ad_records.h"

#include <utility>

namespace vantorel::sdk {

// The braces fill AdEvent by position, so moving a field there can swap texts here and still
// compile. The empty text is ScreenName, which no parameter supplies.
AdSuccessEvent::AdSuccessEvent(std::string eventName, sdk::AdType type, std::string adName,
                               std::optional<double> cpm, std::string cpmCurrency, std::string platformId,
                               std::string network, std::string instanceId, std::string instanceName)
    : AdEvent{std::move(eventName),  std::move(network),      type, std::move(adName),
              std::move(instanceId), std::move(instanceName), "",   std::move(platformId)},
      Cpm(cpm),
      CpmCurrency(std::move(cpmCurrency)) {}

AdErrorEvent::AdErrorEvent(std::string eventName, int64_t errorCode, sdk::AdType type, std::string adName,
                           std::string platformId, std::string network, std::string instanceId,
                           std::string instanceName)
    : AdEvent{std::move(eventName),  std::move(network),      type, std::move(adName),
              std::move(instanceId), std::move(instanceName), "",   std::move(platformId)},
      AdErrorCode(errorCode) {}

}  // namespace vantorel::sdk
