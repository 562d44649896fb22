#include "sdk/core/common/consent.h"

#include "sdk/core/text/to_text.h"

namespace vantorel::sdk {

std::string CMPConsentResult::ToString() const {
  return fmt::format("[CMPConsentResult] isApplicable: {0}, isConsentGiven: {1}", ToText(isApplicable),
                     ToText(isConsentGiven));
}

std::string UnifiedConsentStatus::ToString() const {
  return fmt::format(
      "[UnifiedConsentStatus] isDataSharable: {0}, attConsentStatus: {1}, cmpConsentResult: {2}",
      ToText(dataSharable), ToText(attConsentStatus), ToText(cmpConsentResult));
}

}  // namespace vantorel::sdk
