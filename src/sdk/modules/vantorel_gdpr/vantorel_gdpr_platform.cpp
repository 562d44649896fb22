/*
 * Asks for the user's location and reports from the answer whether the GDPR applies.
 */
#include "sdk/modules/vantorel_gdpr/vantorel_gdpr_platform.h"

#include "sdk/core/log/sdk_log.h"
#include "sdk/core/user/user_utils.h"

namespace vantorel::sdk {

void VantorelGDPRPlatform::Fetch() {
  if (!_isInitialized) return;
  SDKLog::Info("VantorelGDPRPlatform - fetch gdpr status");
  // The answer may come after this platform is gone; the handle is then empty and the answer is
  // dropped.
  UserUtils::RequestLocationInfo(
      [self = engine::Handle(this)](bool gdprApplies, const std::string& countryCode) {
        if (self) self->Report(gdprApplies, countryCode);
      });
}

void VantorelGDPRPlatform::Report(bool gdprApplies, const std::string& countryCode) {
  using enum GDPRComplianceResult;
  // The country is checked first: without one, even a gdprApplies of true gives Unknown.
  const GDPRComplianceResult result = countryCode.empty() ? Unknown : gdprApplies ? Applies : DoesNotApply;
  SDKLog::Info({"VantorelGDPRPlatform - GDPR Status - {}", "Fetch"}, result);
  SendGdprComplianceResult(result, countryCode.empty() ? UnknownCountry : countryCode);
}

}  // namespace vantorel::sdk
