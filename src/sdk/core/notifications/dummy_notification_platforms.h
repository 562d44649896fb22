// Both report ready at once, and otherwise only log.
#pragma once

#include "sdk/core/log/sdk_log.h"
#include "sdk/core/notifications/notification_platforms.h"

namespace vantorel::sdk {

// Fallback for phone notifications. It schedules nothing, but answers each call with a value that
// lets the manager run its normal course.
class DummyLocalNotificationPlatform : public LocalNotificationPlatformBase {
 public:
  explicit DummyLocalNotificationPlatform(SdkContext& context) : LocalNotificationPlatformBase(context) {}

  std::string PlatformID() const override { return "Dummy"; }
  void Initialize(UnifiedConsentStatus status) override {
    SDKLog::DummyCall(__func__, status);
    // NotificationManager::OnDataSharableChanged skips a platform that isn't initialized, and the
    // manager's own IsInitialized asks this platform, so readiness has to be reported even though
    // there is nothing to set up.
    InitializeFinished();
  }
  void DataSharableChanged(UnifiedConsentStatus status) override { SDKLog::DummyCall(__func__, status); }
  void OnApplicationFocus(bool hasFocus) override { SDKLog::DummyCall(__func__, hasFocus); }
  void OnApplicationPause(bool pause) override { SDKLog::DummyCall(__func__, pause); }
  void OnDestroy() override { SDKLog::DummyCall(__func__); }

  engine::Routine RequestPermission() override {
    SDKLog::DummyCall("RequestPermission");
    // Makes this a coroutine although it waits for nothing. The manager's co_await then simply
    // carries on to the permission check and OnPermissionChanged.
    co_return;
  }
  // With this answer the manager authorizes the remote platform on both paths of its Initialize,
  // whether or not it asks for permission first.
  PermissionStatus GetPermissionStatus() override { return PermissionStatus::Authorized; }

  void SubscribeNotificationChannels(const NotificationChannels&) override {
    SDKLog::Debug("Dummy - Subscribed to notification channels.");
  }
  void UnsubscribeNotificationChannels(const NotificationChannels&) override {
    SDKLog::Debug("Dummy - Unsubscribed from notification channels.");
  }
  int SendNotification(const std::string&, const std::string&, engine::DateTime deliveryTime,
                       const std::string&, const NotificationOptions&) override {
    SDKLog::Debug("Dummy - Send notification. Delivery time: {}", deliveryTime);
    // Every notification gets the id 0. Nothing is scheduled under it, and the cancel and dismiss
    // calls here only log the id they are given.
    return 0;
  }
  void CancelNotification(int id) override { SDKLog::Debug("Dummy - Canceled notification {}.", id); }
  void CancelAllNotifications() override { SDKLog::Debug("Dummy - Canceled all notifications."); }
  void DismissNotification(int id) override { SDKLog::Debug("Dummy - Dismissed notification {}.", id); }
  void DismissAllNotifications() override { SDKLog::Debug("Dummy - Dismissed all notifications."); }
  void OpenNotificationSettings() override { SDKLog::Debug("Dummy - Opened Notification Settings."); }

  void RequestSaveLastNotification() override { SDKLog::DummyCall(__func__); }
  std::optional<NotificationInfo> GetLastNotificationInfo() override {
    SDKLog::DummyCall(__func__);
    return std::nullopt;
  }
  std::optional<std::string> GetOpenedNotificationData() override {
    SDKLog::DummyCall(__func__);
    // No value means that the manager's IsAppOpenedUsingNotification returns false.
    return std::nullopt;
  }
};

// Fallback for push messages. It never calls TokenReceived or MessageReceived, so the manager's
// matching events stay silent and its RemotePushData stays empty.
class DummyRemoteNotificationPlatform : public RemoteNotificationPlatformBase {
 public:
  explicit DummyRemoteNotificationPlatform(SdkContext& context) : RemoteNotificationPlatformBase(context) {}

  std::string PlatformID() const override { return ""; }
  std::string RegistrationToken() const override { return ""; }
  void Initialize(UnifiedConsentStatus status) override {
    SDKLog::DummyCall(__func__, status);
    InitializeFinished();
  }
  void DataSharableChanged(UnifiedConsentStatus status) override { SDKLog::DummyCall(__func__, status); }
  void OnDestroy() override { SDKLog::DummyCall(__func__); }
  void SubscribeNotificationChannels(const NotificationChannels& channels) override {
    SDKLog::DummyCall(__func__, channels);
  }
  void UnsubscribeNotificationChannels(const NotificationChannels& channels) override {
    SDKLog::DummyCall(__func__, channels);
  }

 protected:
  // The base class sets its flag before it calls this, so IsAuthorized still follows the
  // permission although the hook only logs.
  void OnAuthorized() override { SDKLog::DummyCall(__func__); }
  void OnUnauthorized() override { SDKLog::DummyCall(__func__); }
};

}  // namespace vantorel::sdk
