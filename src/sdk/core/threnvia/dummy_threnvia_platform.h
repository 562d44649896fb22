/*
 * Logs the calls that start an analytics platform or change its consent, and reports
 * initialization finished before Initialize returns.
 */
#pragma once

#include "sdk/core/threnvia/threnvia_platform_base.h"

namespace vantorel::sdk {

class DummyThrenviaPlatform : public ThrenviaPlatformBase {
 public:
  explicit DummyThrenviaPlatform(SdkContext& context) : ThrenviaPlatformBase(context) {}

  void Initialize(UnifiedConsentStatus status) override {
    SDKLog::DummyCall(__func__, status);
    // Goes through the guarded version in the base class, so a repeated Initialize is logged again
    // but does not finish again.
    InitializeFinished();
  }
  void DataSharableChanged(UnifiedConsentStatus status) override { SDKLog::DummyCall(__func__, status); }
  VANTOREL_THRENVIA_OPERATIONS(VANTOREL_DUMMY_OPERATION)
};

}  // namespace vantorel::sdk
