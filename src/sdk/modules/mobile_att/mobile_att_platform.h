#pragma once

#include "sdk/core/consent/consent_platforms.h"

namespace vantorel::sdk {

// The tracking authorisation of a phone that has none: it shows nothing, and the status is NotAvailable.
class MobileATTPlatform final : public ATTPlatformBase {
 public:
  explicit MobileATTPlatform(SdkContext& context) : ATTPlatformBase(context) {}

  void Initialize() override {}
  ATTStatus GetATTStatus() override { return ATTStatus::NotAvailable; }
  void ShowATTDialogOrGetStatus(StatusCallback onComplete) override;
};

}  // namespace vantorel::sdk
