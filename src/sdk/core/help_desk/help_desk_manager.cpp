/*
 * Connects player support to a single platform, which the constructor creates and this object
 * owns. The platform's events go out through the manager's own events, while push tokens, push
 * messages and changes of the user id come in through handlers that pass them on to the platform.
 * The constructor already subscribes and sends the user id, so a platform has to accept such calls
 * before its Initialize.
 */
#include "sdk/core/help_desk/help_desk_manager.h"

#include "sdk/core/common/platform_lookup.h"
#include "sdk/core/common/relay.h"
#include "sdk/core/help_desk/dummy_help_desk_platform.h"
#include "sdk/core/notifications/notification_manager.h"
#include "sdk/core/user/user_utils.h"

namespace vantorel::sdk {
namespace {

// The type of a custom issue field that holds a single line.
constexpr const char* SingleLine = "sl";

}  // namespace

HelpDeskManager::HelpDeskManager(SdkContext& context, NotificationManager& notificationManager)
    : ManagerBase(context, "HelpDeskManager"),
      _platform(
          CreateSinglePlatform<HelpDeskPlatformBase, DummyHelpDeskPlatform>(context, ModuleType::HelpDesk)) {
  Relay(_platform->OnHandleHelpshiftEvent, OnHandleHelpshiftEvent);
  Relay(_platform->OnAuthenticationFailed, OnAuthenticationFailed);
  notificationManager.OnTokenReceived.Add(this, &HelpDeskManager::NotificationManagerOnTokenReceived);
  notificationManager.OnMessageReceived.Add(this, &HelpDeskManager::NotificationManagerOnMessageReceived);
  // The handler reads the current id from UserUtils itself, so it serves both for this event and
  // for the direct call below.
  UserUtils::OnUserIdChangedTempToConstant().Add(this, &HelpDeskManager::AddUserIdField);
  // The event only tells of later changes; without this call the platform would have no "user_id"
  // field until the first one.
  AddUserIdField();
  SDKLog::Info("Help Desk Manager created.");
}

bool HelpDeskManager::IsDummy() const { return IsDummyPlatform<DummyHelpDeskPlatform>(*_platform); }

void HelpDeskManager::Initialize(UnifiedConsentStatus consentStatus, bool, engine::DateTime) {
  SDKLog::Info("Initializing Help Desk Manager.");
  _platform->Initialize(consentStatus);
  // Added after the platform's Initialize, unlike the user id, which the constructor has sent
  // before it.
  AddCustomIssueField("environment", SingleLine, GetSettings().SelectedVantorelBackendServerName);
}

void HelpDeskManager::AddUserIdField() { AddCustomIssueField("user_id", SingleLine, UserUtils::UserId()); }

// Whoever has the token can send messages to this phone, so it stays out of the log.
void HelpDeskManager::NotificationManagerOnTokenReceived(const std::string& token) {
  SDKLog::Info("Remote Notification token received : (hidden)");
  _platform->OnTokenReceived(token);
}

void HelpDeskManager::NotificationManagerOnMessageReceived(const HelpDeskData& message) {
  // Forwards the whole message once; the loop after it only logs, one line for each entry, so an
  // empty message is forwarded without a log line.
  OnMessageReceived(message);
  for (const auto& [key, value] : message) {
    SDKLog::Info("Remote Notification message received. key: {} value: {}", key, value);
  }
}

}  // namespace vantorel::sdk
