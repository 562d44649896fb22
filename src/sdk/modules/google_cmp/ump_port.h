// What the consent adapter uses of Google's User Messaging Platform. Main thread only; each callback comes
// once, on a later frame.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/common/consent.h"

namespace vantorel::sdk {

// Has the listed devices count as being in that region.
struct ConsentDebugSettings {
  enum class Geography { Disabled, EEA };

  Geography debugGeography = Geography::Disabled;
  std::vector<std::string> testDeviceIds;
};

struct ConsentRequestParameters {
  std::optional<ConsentDebugSettings> debugSettings;
};

struct FormError {
  std::string message;
};

enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

class UmpPort {
 public:
  using Callback = std::function<void(const std::optional<FormError>&)>;

  virtual ~UmpPort() = default;

  // Asks the service whether this user needs a form.
  virtual void Update(const ConsentRequestParameters& request, Callback onUpdated) = 0;
  virtual CMPConsentStatus ConsentStatus() = 0;
  virtual bool CanRequestAds() = 0;
  virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() = 0;

  // These call back when the form has been dismissed, was not needed or could not be shown.
  virtual void LoadAndShowConsentFormIfRequired(Callback onDismissed) = 0;
  virtual void ShowPrivacyOptionsForm(Callback onDismissed) = 0;
};

}  // namespace vantorel::sdk
