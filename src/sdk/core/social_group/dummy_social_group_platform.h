/*
 * Logs the lifecycle calls made to a social group platform and reports initialization finished
 * within the same call, with no service behind it.
 */
#pragma once

#include "sdk/core/social_group/social_group_platform_base.h"

namespace vantorel::sdk {

class DummySocialGroupPlatform : public SocialGroupPlatformBase {
 public:
  explicit DummySocialGroupPlatform(SdkContext& context) : SocialGroupPlatformBase(context) {}

  void Initialize(UnifiedConsentStatus status) override {
    SDKLog::DummyCall(__func__, status);
    InitializeFinished();
  }
  void DataSharableChanged(UnifiedConsentStatus status) override { SDKLog::DummyCall(__func__, status); }
  void OnApplicationFocus(bool hasFocus) override { SDKLog::DummyCall(__func__, hasFocus); }
  void OnDestroy() override { SDKLog::DummyCall(__func__); }
  // Expands the same operation list as the base class, so a row added there needs no hand-written
  // override here.
  VANTOREL_SOCIAL_GROUP_OPERATIONS(VANTOREL_DUMMY_OPERATION)
};

}  // namespace vantorel::sdk
