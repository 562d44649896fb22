#pragma once

#include "sdk/core/analytics/analytics_platform_base.h"

namespace vantorel::sdk {

// Is ready at once. The base class logs each report that this platform ignores, which is all of them.
class DummyAnalyticsPlatform final : public AnalyticsPlatformBase {
 public:
  explicit DummyAnalyticsPlatform(SdkContext& context)
      : AnalyticsPlatformBase(context, AnalyticPlatform::Dummy) {}

  void Initialize(UnifiedConsentStatus status) override {
    SDKLog::DummyCall(__func__, status);
    InitializeFinished();
  }
};

}  // namespace vantorel::sdk
