/*
 * Picks the social group platform when the manager is constructed and starts it when the manager
 * is initialized; the inline methods of the class then hand their calls straight to that platform.
 */
#include "sdk/core/social_group/social_group_manager.h"

#include "sdk/core/common/platform_lookup.h"
#include "sdk/core/social_group/dummy_social_group_platform.h"

namespace vantorel::sdk {

SocialGroupManager::SocialGroupManager(SdkContext& context)
    : ManagerBase(context, "SocialGroupManager", ManagerInitializeTime::InternetConnected),
      _platform(CreateSinglePlatform<SocialGroupPlatformBase, DummySocialGroupPlatform>(
          context, ModuleType::SocialGroup)) {
  SDKLog::Info("Social Group Manager created.");
}

void SocialGroupManager::Initialize(UnifiedConsentStatus consentStatus, bool, engine::DateTime) {
  SDKLog::Info("Initializing Social Group Manager.");
  // Only the consent status goes on; the flag and the time have no counterpart in the platform's
  // Initialize.
  _platform->Initialize(consentStatus);
}

}  // namespace vantorel::sdk
