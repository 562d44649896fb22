// The SDK's front for local and push notifications, with the user's switch and the permission to post.
// Main thread only.
#pragma once

#include <memory>

#include "sdk/core/common/manager_base.h"
#include "sdk/core/notifications/notification_platforms.h"

namespace vantorel::sdk {

class NotificationManager final : public ManagerBase {
 public:
  explicit NotificationManager(SdkContext& context);

  bool IsInitialized() const { return IsLocalInitialized(); }
  bool IsLocalInitialized() const { return _local->IsInitialized(); }
  bool IsRemoteInitialized() const { return _remote->IsInitialized(); }
  std::string RegistrationToken() const { return _remote->RegistrationToken(); }
  // The latest push message of this run. A handler of OnMessageReceived still finds the one before.
  const std::optional<PushData>& RemotePushData() const { return _remotePushData; }

  // The user's switch, which is saved.
  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);

  PermissionStatus GetPermissionStatus() const { return _local->GetPermissionStatus(); }
  // Ends in OnPermissionChanged, whatever the answer.
  void RequestPermission();

  void SubscribeNotificationChannels(const NotificationChannels& channels);
  void UnsubscribeNotificationChannels(const NotificationChannels& channels);

  // For that many seconds from now, or for a local time. Both return the notification's id.
  int SendNotification(const std::string& title, const std::string& body, double seconds,
                       const std::string& data, const NotificationOptions& options = {});
  int SendNotification(const std::string& title, const std::string& body, engine::DateTime deliveryTime,
                       const std::string& data, const NotificationOptions& options = {}) {
    return _local->SendNotification(title, body, deliveryTime, data, options);
  }
  // Cancelling is for what is still to come, dismissing for what is on display.
  void CancelNotification(int notificationId) { _local->CancelNotification(notificationId); }
  void CancelAllNotification() { _local->CancelAllNotifications(); }
  void DismissNotification(int notificationId) { _local->DismissNotification(notificationId); }
  void DismissAllNotifications() { _local->DismissAllNotifications(); }
  void OpenNotificationSettings() { _local->OpenNotificationSettings(); }

  void RequestSaveLastNotification() { _local->RequestSaveLastNotification(); }
  std::optional<NotificationInfo> GetLastNotificationInfo() const {
    return _local->GetLastNotificationInfo();
  }
  std::optional<std::string> GetOpenedNotificationData() const { return _local->GetOpenedNotificationData(); }
  bool IsAppOpenedUsingNotification() const { return GetOpenedNotificationData().has_value(); }

  void Initialize(UnifiedConsentStatus consentStatus, bool, engine::DateTime) override;
  void OnDataSharableChanged(UnifiedConsentStatus status) override;
  void OnRemoteConfigLoaded() override;
  void OnApplicationFocus(bool hasFocus, bool) override { _local->OnApplicationFocus(hasFocus); }
  void OnApplicationPause(bool pause, bool) override { _local->OnApplicationPause(pause); }
  void OnDestroy() override;

  engine::Event<const NotificationInfo&> OnLocalNotificationDelivered;
  engine::Event<const NotificationInfo&> OnLocalNotificationExpired;
  engine::Event<PermissionStatus> OnPermissionChanged;
  engine::Event<const std::string&> OnTokenReceived;
  engine::Event<const PushData&> OnMessageReceived;

 private:
  engine::Routine AskForPermission();
  void AuthorizePushIfPermitted();

  bool _isEnabled;
  std::unique_ptr<LocalNotificationPlatformBase> _local;
  std::unique_ptr<RemoteNotificationPlatformBase> _remote;
  std::optional<PushData> _remotePushData;
};

}  // namespace vantorel::sdk
