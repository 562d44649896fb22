#pragma once

#include <memory>

#include "sdk/core/common/manager_base.h"
#include "sdk/core/native_ads/native_ad_platform_base.h"

namespace vantorel::sdk {

// Ads on surfaces inside the game. No module supplies a platform for them, so this runs on its dummy.
class NativeAdManager final : public ManagerBase, public NativeAdEvents {
 public:
  explicit NativeAdManager(SdkContext& context);

  bool IsDummy() const;
  bool IsInitialized() const { return _platform->IsInitialized(); }
  const std::string& PlatformID() const { return _platform->PlatformID(); }

  VANTOREL_NATIVE_AD_OPERATIONS(VANTOREL_FORWARDED_OPERATION)

  void Initialize(UnifiedConsentStatus consentStatus, bool, engine::DateTime) override;
  void OnDataSharableChanged(UnifiedConsentStatus status) override { _platform->DataSharableChanged(status); }
  void OnRemoteConfigLoaded() override {}
  void OnDestroy() override { _platform->OnDestroy(); }

 private:
  std::unique_ptr<NativeAdPlatformBase> _platform;
};

}  // namespace vantorel::sdk
