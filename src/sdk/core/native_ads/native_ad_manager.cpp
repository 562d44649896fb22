/*
 * Puts a single native ad platform behind a manager that the rest of the SDK can use without
 * knowing which platform it is. Calls are forwarded down to the platform, and the platform's
 * events are raised again as the manager's own.
 */
#include "sdk/core/native_ads/native_ad_manager.h"

#include "sdk/core/common/platform_lookup.h"
#include "sdk/core/common/relay.h"
#include "sdk/core/native_ads/dummy_native_ad_platform.h"

namespace vantorel::sdk {

NativeAdManager::NativeAdManager(SdkContext& context)
    : ManagerBase(context, "NativeAdManager", ManagerInitializeTime::SDKInitialize, -1),
      _platform(
          CreateSinglePlatform<NativeAdPlatformBase, DummyNativeAdPlatform>(context, ModuleType::NativeAd)) {
  // Connected in the constructor, before Initialize can run, so that an event raised during the
  // platform's initialization, such as OnReady or OnFailed, is already passed on.
  Relay(_platform->OnUserMessageAdded, OnUserMessageAdded);
  Relay(_platform->OnChannelImpressionEarned, OnChannelImpressionEarned);
  Relay(_platform->OnChannelEmpty, OnChannelEmpty);
  Relay(_platform->OnChannelPlaybackStarted, OnChannelPlaybackStarted);
  Relay(_platform->OnChannelPlaybackCompleted, OnChannelPlaybackCompleted);
  Relay(_platform->OnReady, OnReady);
  Relay(_platform->OnFailed, OnFailed);
  Relay(_platform->OnPlaybackStarted, OnPlaybackStarted);
  Relay(_platform->OnPlaybackEmpty, OnPlaybackEmpty);
}

bool NativeAdManager::IsDummy() const { return IsDummyPlatform<DummyNativeAdPlatform>(*_platform); }

void NativeAdManager::Initialize(UnifiedConsentStatus consentStatus, bool, engine::DateTime) {
  SDKLog::Info("Initializing Native Ad Manager.");
  _platform->Initialize(consentStatus);
}

}  // namespace vantorel::sdk
