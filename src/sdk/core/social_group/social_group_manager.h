#pragma once

#include <memory>

#include "sdk/core/common/manager_base.h"
#include "sdk/core/social_group/social_group_platform_base.h"

namespace vantorel::sdk {

// Teams of players. No module supplies a platform for them, so this runs on its dummy.
class SocialGroupManager final : public ManagerBase {
 public:
  explicit SocialGroupManager(SdkContext& context);

  bool IsInitialized() const { return _platform->IsInitialized(); }

  VANTOREL_SOCIAL_GROUP_OPERATIONS(VANTOREL_FORWARDED_OPERATION)

  void Initialize(UnifiedConsentStatus consentStatus, bool, engine::DateTime) override;
  void OnDataSharableChanged(UnifiedConsentStatus status) override { _platform->DataSharableChanged(status); }
  void OnRemoteConfigLoaded() override {}
  void OnApplicationFocus(bool hasFocus, bool) override { _platform->OnApplicationFocus(hasFocus); }
  void OnDestroy() override { _platform->OnDestroy(); }

 private:
  std::unique_ptr<SocialGroupPlatformBase> _platform;
};

}  // namespace vantorel::sdk
