// The consent values that the consent manager produces and that every manager and platform receives.
#pragma once

#include <string>

#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

enum class GDPRConsentStatus { None, Rejected, Accepted, NotRequired };
VANTOREL_ENUM_NAMES(GDPRConsentStatus, None, Rejected, Accepted, NotRequired)

enum class GDPRComplianceResult { Unknown, Applies, DoesNotApply };
VANTOREL_ENUM_NAMES(GDPRComplianceResult, Unknown, Applies, DoesNotApply)

enum class GDPRConsentRequirmentReason {
  NetworkError,
  GeoDataJsonError,
  UserCountryObligation,
  UserInGameRequest,
};
VANTOREL_ENUM_NAMES(GDPRConsentRequirmentReason, NetworkError, GeoDataJsonError, UserCountryObligation,
                    UserInGameRequest)

// The phone's app-tracking permission.
enum class ATTStatus { NotAvailable = -1, NotDetermined, Restricted, Denied, Authorized };
VANTOREL_ENUM_NAMES(ATTStatus, NotAvailable, NotDetermined, Restricted, Denied, Authorized)

enum class CMPConsentStatus { Unknown, NotRequired, Required, Obtained };
VANTOREL_ENUM_NAMES(CMPConsentStatus, Unknown, NotRequired, Required, Obtained)

// What the consent-management platform's form came to.
struct CMPConsentResult {
  // Whether a form applies to this user at all.
  bool isApplicable = false;
  bool isConsentGiven = false;

  bool DataSharable() const { return !isApplicable || isConsentGiven; }
  std::string ToString() const;
  bool operator==(const CMPConsentResult&) const = default;
};

struct UnifiedConsentStatus {
  // The verdict of the GDPR side alone; the form's is `cmpConsentResult.DataSharable()`.
  bool dataSharable = false;
  ATTStatus attConsentStatus = ATTStatus::NotDetermined;
  CMPConsentResult cmpConsentResult;

  bool HasDiff(bool otherDataSharable) const { return otherDataSharable != dataSharable; }
  bool HasDiff(ATTStatus status) const { return status != attConsentStatus; }
  bool HasDiff(CMPConsentResult result) const { return result != cmpConsentResult; }
  std::string ToString() const;
  bool operator==(const UnifiedConsentStatus&) const = default;
};

}  // namespace vantorel::sdk
