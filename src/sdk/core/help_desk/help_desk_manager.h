#pragma once

#include <memory>

#include "sdk/core/common/manager_base.h"
#include "sdk/core/help_desk/help_desk_platform_base.h"

namespace vantorel::sdk {

class NotificationManager;

// Player support, which is told the user's id and gets the push token and messages. No module supplies a
// platform for it, so this runs on its dummy.
class HelpDeskManager final : public ManagerBase {
 public:
  HelpDeskManager(SdkContext& context, NotificationManager& notificationManager);

  bool IsDummy() const;
  bool IsInitialized() const { return _platform->IsInitialized(); }
  const std::string& PlatformID() const { return _platform->PlatformID(); }

  VANTOREL_HELP_DESK_OPERATIONS(VANTOREL_FORWARDED_OPERATION)

  void Initialize(UnifiedConsentStatus consentStatus, bool, engine::DateTime) override;
  void OnDataSharableChanged(UnifiedConsentStatus status) override { _platform->DataSharableChanged(status); }
  void OnRemoteConfigLoaded() override {}

  engine::Event<const std::string&, const HelpDeskData&> OnHandleHelpshiftEvent;
  engine::Event<const std::string&> OnAuthenticationFailed;

 private:
  void AddUserIdField();
  void NotificationManagerOnTokenReceived(const std::string& token);
  void NotificationManagerOnMessageReceived(const HelpDeskData& message);

  std::unique_ptr<HelpDeskPlatformBase> _platform;
};

}  // namespace vantorel::sdk
