/*
 * A native ad platform without ads, which the manager names as its fallback type. Initialize,
 * consent and destroy calls only log, and nothing here raises an event such as OnReady.
 */
#pragma once

#include "sdk/core/native_ads/native_ad_platform_base.h"

namespace vantorel::sdk {

class DummyNativeAdPlatform : public NativeAdPlatformBase {
 public:
  explicit DummyNativeAdPlatform(SdkContext& context) : NativeAdPlatformBase(context) {
    SetPlatformID("Dummy");
  }

  void Initialize(UnifiedConsentStatus status) override { SDKLog::DummyCall(__func__, status); }
  void DataSharableChanged(UnifiedConsentStatus status) override { SDKLog::DummyCall(__func__, status); }
  VANTOREL_NATIVE_AD_OPERATIONS(VANTOREL_DUMMY_OPERATION)
  void OnDestroy() override { SDKLog::DummyCall(__func__); }
};

}  // namespace vantorel::sdk
