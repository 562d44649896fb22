/*
 * Picks the analytics platform at construction, starts it with the consent status and passes later
 * consent changes to it once it has started.
 */
#include "sdk/core/threnvia/threnvia_manager.h"

#include "sdk/core/common/platform_lookup.h"
#include "sdk/core/threnvia/dummy_threnvia_platform.h"

namespace vantorel::sdk {

ThrenviaManager::ThrenviaManager(SdkContext& context)
    : ManagerBase(context, "ThrenviaManager", ManagerInitializeTime::SDKInitialize, -1),
      _platform(CreateSinglePlatform<ThrenviaPlatformBase, DummyThrenviaPlatform>(
          context, ModuleType::Analytic, "Threnvia")) {
  SDKLog::Info("Threnvia Manager created.");
}

// Tells by the platform's type whether the lookup in the constructor ended with the dummy.
bool ThrenviaManager::IsDummy() const { return IsDummyPlatform<DummyThrenviaPlatform>(*_platform); }

void ThrenviaManager::Initialize(UnifiedConsentStatus consentStatus, bool, engine::DateTime) {
  SDKLog::Info("Initializing Threnvia Manager.");
  _platform->Initialize(consentStatus);
}

void ThrenviaManager::OnDataSharableChanged(UnifiedConsentStatus status) {
  // Unlike the forwarded operations, a consent change waits for a started platform; before that,
  // the platform gets its status through Initialize alone.
  if (IsInitialized()) _platform->DataSharableChanged(status);
}

}  // namespace vantorel::sdk
