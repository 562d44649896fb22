// The two platforms of the notification manager. Main thread only.
#pragma once

#include "engine/scene/task.h"
#include "sdk/core/common/platform_base.h"
#include "sdk/core/notifications/notification_records.h"

namespace vantorel::sdk {

// What both share. The user's switch starts as it was saved.
class NotificationPlatformBase : public PlatformBase {
 public:
  bool IsEnabled() const { return _isEnabled; }
  virtual void OnIsEnabledChanged(bool isEnabled) { _isEnabled = isEnabled; }

  virtual std::string PlatformID() const = 0;
  virtual void Initialize(UnifiedConsentStatus consentStatus) = 0;
  virtual void DataSharableChanged(UnifiedConsentStatus consentStatus) = 0;
  virtual void OnDestroy() = 0;
  virtual void SubscribeNotificationChannels(const NotificationChannels& channels) = 0;
  virtual void UnsubscribeNotificationChannels(const NotificationChannels& channels) = 0;

 protected:
  explicit NotificationPlatformBase(SdkContext& context);

 private:
  bool _isEnabled;
};

// Schedules notifications on the phone.
class LocalNotificationPlatformBase : public NotificationPlatformBase {
 public:
  virtual void OnApplicationFocus(bool hasFocus) = 0;
  virtual void OnApplicationPause(bool pause) = 0;

  // Ends when the phone has answered.
  virtual engine::Routine RequestPermission() = 0;
  virtual PermissionStatus GetPermissionStatus() = 0;

  // Returns the notification's id. The delivery time is local.
  virtual int SendNotification(const std::string& title, const std::string& body,
                               engine::DateTime deliveryTime, const std::string& data,
                               const NotificationOptions& options) = 0;
  virtual void CancelNotification(int notificationId) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void DismissNotification(int notificationId) = 0;
  virtual void DismissAllNotifications() = 0;
  virtual void OpenNotificationSettings() = 0;

  // These are about the notification that last opened the app.
  virtual void RequestSaveLastNotification() = 0;
  virtual std::optional<NotificationInfo> GetLastNotificationInfo() = 0;
  virtual std::optional<std::string> GetOpenedNotificationData() = 0;

  engine::Event<const NotificationInfo&> OnLocalNotificationDelivered;
  engine::Event<const NotificationInfo&> OnLocalNotificationExpired;

 protected:
  using NotificationPlatformBase::NotificationPlatformBase;
};

// Receives push messages.
class RemoteNotificationPlatformBase : public NotificationPlatformBase {
 public:
  // A secret: keep it out of the log.
  virtual std::string RegistrationToken() const = 0;

  // Whether the user lets the app post notifications. The manager may say so more than once.
  bool IsAuthorized() const { return _isAuthorized; }
  void Authorized() {
    _isAuthorized = true;
    OnAuthorized();
  }
  void Unauthorized() {
    _isAuthorized = false;
    OnUnauthorized();
  }

  engine::Event<const std::string&> OnTokenReceived;
  engine::Event<const PushData&> OnMessageReceived;

 protected:
  using NotificationPlatformBase::NotificationPlatformBase;

  virtual void OnAuthorized() = 0;
  virtual void OnUnauthorized() = 0;

  void TokenReceived(const std::string& token) { OnTokenReceived.Raise(token); }
  void MessageReceived(const PushData& data) { OnMessageReceived.Raise(data); }

 private:
  bool _isAuthorized = false;
};

}  // namespace vantorel::sdk
