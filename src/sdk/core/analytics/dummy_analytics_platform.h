#pragma once

#include "sdk/core/analytics/analytics_platform_base.h"

namespace vantorel::sdk {

// Is ready at once, and logs each report that it gets. Tests derive their recorders from it.
class DummyAnalyticsPlatform : public AnalyticsPlatformBase {
 public:
  explicit DummyAnalyticsPlatform(SdkContext& context)
      : DummyAnalyticsPlatform(context, AnalyticPlatform::Dummy) {}

  void Initialize(UnifiedConsentStatus status) override {
    SDKLog::DummyCall(__func__, status);
    InitializeFinished();
  }
  void DataSharableChanged(UnifiedConsentStatus status) override { SDKLog::DummyCall(__func__, status); }
  VANTOREL_ANALYTICS_REPORTS(VANTOREL_DUMMY_OPERATION)

 protected:
  DummyAnalyticsPlatform(SdkContext& context, AnalyticPlatform platformId)
      : AnalyticsPlatformBase(context, platformId) {}
};

}  // namespace vantorel::sdk
