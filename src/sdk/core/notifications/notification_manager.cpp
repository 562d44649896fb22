/*
 * Joins a local and a remote notification platform behind one manager. Permission belongs to the
 * local platform, and the manager carries a positive answer over to the remote one. The user's
 * switch is held in the save, in the manager and in both platforms, and SetEnabled keeps these
 * copies in step. The quiet hours go from the settings to the remote keys at construction, and
 * back once remote config has loaded.
 */
#include "sdk/core/notifications/notification_manager.h"

#include "engine/core/time.h"
#include "sdk/core/common/platform_lookup.h"
#include "sdk/core/common/relay.h"
#include "sdk/core/notifications/dummy_notification_platforms.h"
#include "sdk/core/notifications/notification_manager_save.h"
#include "sdk/core/notifications/notification_remote_configs.h"
#include "sdk/core/save/save_manager.h"

namespace vantorel::sdk {

using namespace engine;

NotificationManager::NotificationManager(SdkContext& context)
    : ManagerBase(context, "NotificationManager", ManagerInitializeTime::ConsentResult),
      _isEnabled(Saved<NotificationManagerSave>().IsEnabled),
      _local(CreateSinglePlatform<LocalNotificationPlatformBase, DummyLocalNotificationPlatform>(
          context, ModuleType::LocalNotification)),
      _remote(CreateSinglePlatform<RemoteNotificationPlatformBase, DummyRemoteNotificationPlatform>(
          context, ModuleType::RemoteNotification)) {
  // Must run before remote config loads, or it would overwrite the loaded values. A key that
  // loading leaves alone keeps its setting: if addMaxHours is 2 here, OnRemoteConfigLoaded writes
  // 2 back.
  const NotificationPeriodTime& period = GetSettings().notificationPeriodTime;
  NotificationRemoteConfigs::NotificationEndTime = period.endHour;
  NotificationRemoteConfigs::NotificationStartTime = period.startHour;
  NotificationRemoteConfigs::NotificationAddTime = period.addMaxHours;
  NotificationRemoteConfigs::MaxDelayedNotificationCount = period.maxQueueCount;

  Relay(_local->OnLocalNotificationDelivered, OnLocalNotificationDelivered);
  Relay(_local->OnLocalNotificationExpired, OnLocalNotificationExpired);
  Relay(_remote->OnTokenReceived, OnTokenReceived);
  Relay(_remote->OnMessageReceived, OnMessageReceived);
  // Added after the relay above, which is why handlers of the manager's event run before the new
  // data is stored. Swapping the two would change what they read from RemotePushData.
  _remote->OnMessageReceived.Add([this](const PushData& data) { _remotePushData = data; });
}

void NotificationManager::Initialize(UnifiedConsentStatus consentStatus, bool, DateTime) {
  SDKLog::Info("Initializing Notification Manager.");
  _local->Initialize(consentStatus);
  _remote->Initialize(consentStatus);
  if (GetSettings().isAutoRequestNotificationPermission) {
    RequestPermission();
  } else {
    // Nobody is asked on this path, but a permission granted earlier still has to reach the remote
    // platform. OnPermissionChanged isn't raised here.
    AuthorizePushIfPermitted();
  }
}

void NotificationManager::RequestPermission() { MonoHandler().StartRoutine(AskForPermission()); }

// Runs as a routine because the answer may take a while. The status is read only after the wait,
// and push is authorized before listeners hear of the change.
Routine NotificationManager::AskForPermission() {
  co_await _local->RequestPermission();
  AuthorizePushIfPermitted();
  OnPermissionChanged.Raise(GetPermissionStatus());
}

void NotificationManager::AuthorizePushIfPermitted() {
  // Only Authorized counts. Any other status, Provisional included, leaves the remote platform as
  // it was.
  if (GetPermissionStatus() == PermissionStatus::Authorized) _remote->Authorized();
}

void NotificationManager::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  SaveManager::Set(&NotificationManagerSave::IsEnabled, isEnabled);
  _local->OnIsEnabledChanged(isEnabled);
  _remote->OnIsEnabledChanged(isEnabled);
}

void NotificationManager::SubscribeNotificationChannels(const NotificationChannels& channels) {
  _local->SubscribeNotificationChannels(channels);
  _remote->SubscribeNotificationChannels(channels);
}

void NotificationManager::UnsubscribeNotificationChannels(const NotificationChannels& channels) {
  _local->UnsubscribeNotificationChannels(channels);
  _remote->UnsubscribeNotificationChannels(channels);
}

int NotificationManager::SendNotification(const std::string& title, const std::string& body, double seconds,
                                          const std::string& data, const NotificationOptions& options) {
  // Turns the delay into the local time that the other overload expects: 90 seconds at 10:00:00
  // gives 10:01:30.
  return SendNotification(title, body, Time::LocalNow() + TimeSpan::FromSeconds(seconds), data, options);
}

void NotificationManager::OnDataSharableChanged(UnifiedConsentStatus status) {
  // Each platform is checked separately, since one may be ready before the other. The first
  // consent status reached both through Initialize.
  if (_remote->IsInitialized()) _remote->DataSharableChanged(status);
  if (_local->IsInitialized()) _local->DataSharableChanged(status);
}

void NotificationManager::OnRemoteConfigLoaded() {
  // Replaces the whole struct at once. The designated initializers must keep the order in which
  // the struct declares its fields.
  GetSettings().notificationPeriodTime = {
      .endHour = NotificationRemoteConfigs::NotificationEndTime,
      .startHour = NotificationRemoteConfigs::NotificationStartTime,
      .addMaxHours = NotificationRemoteConfigs::NotificationAddTime,
      .maxQueueCount = NotificationRemoteConfigs::MaxDelayedNotificationCount,
  };
}

void NotificationManager::OnDestroy() {
  _local->OnDestroy();
  _remote->OnDestroy();
}

}  // namespace vantorel::sdk
