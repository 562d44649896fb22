#pragma once

#include <memory>

#include "sdk/core/common/manager_base.h"
#include "sdk/core/threnvia/threnvia_platform_base.h"

namespace vantorel::sdk {

// The door to the maker's own analytics service, for the events that only it has. Every call is passed on,
// whether or not the platform has started.
class ThrenviaManager final : public ManagerBase {
 public:
  explicit ThrenviaManager(SdkContext& context);

  bool IsDummy() const;
  bool IsInitialized() const { return _platform->IsInitialized(); }

  VANTOREL_THRENVIA_OPERATIONS(VANTOREL_FORWARDED_OPERATION)

  void Initialize(UnifiedConsentStatus consentStatus, bool, engine::DateTime) override;
  void OnDataSharableChanged(UnifiedConsentStatus status) override;
  void OnRemoteConfigLoaded() override {}

 private:
  std::unique_ptr<ThrenviaPlatformBase> _platform;
};

}  // namespace vantorel::sdk
