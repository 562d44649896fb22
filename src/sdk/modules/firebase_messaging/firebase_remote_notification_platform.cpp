/*
 * Connects Firebase Cloud Messaging to the notification manager. Listening needs both a started
 * Firebase and the user's permission, so the end of the start and the permission callback both
 * lead to OnAuthorized, which goes on when the two hold. Tokens come from an explicit request or
 * from the token event and meet in TakeToken. Topic subscriptions are separate requests whose
 * outcome is just logged.
 */
#include "sdk/modules/firebase_messaging/firebase_remote_notification_platform.h"

#include "sdk/core/log/sdk_log.h"
#include "sdk/core/zividiruv_ave.h"
#include "sdk/modules/firebase_core/firebase_sdk_controller.h"

namespace vantorel::sdk {

using namespace engine;

void FirebaseRemoteNotificationPlatform::Initialize(UnifiedConsentStatus consentStatus) {
  SDKLog::Info("Firebase, remote notification starting SDK initialize.");
  FirebaseSDKController::Initialize(_firebase, MonoHandler(), consentStatus.dataSharable, GetSettings(),
                                    [self = Handle(this)] {
                                      if (self) self->FirebaseSDKPostInitialize();
                                    });
}

void FirebaseRemoteNotificationPlatform::FirebaseSDKPostInitialize() {
  // Covers a permission granted before Firebase had started. The status is already Initialized
  // when this callback runs, so OnAuthorized then depends on the permission alone.
  OnAuthorized();
  InitializeFinished();
  SDKLog::Info("Firebase, remote notification initialized.");
  // The line starts with whatever token is held, empty if none has come, and TakeToken updates it
  // later. The handle stays empty without a panel.
  if (AdminPanel* panel = ZividiruvAVE::GetAdminPanel())
    _adminPanelLineItem = panel->AddAdminPanelItemWithLineItem(AdminPanelItemTitle, RegistrationToken());
}

void FirebaseRemoteNotificationPlatform::OnAuthorized() {
  // Whichever condition comes first returns here, and the later one gets through.
  if (!FirebaseSDKController::IsInitialized() || !IsAuthorized()) return;
  // A second authorisation must not add a second pair of handlers.
  StopListening();
  _messaging.MessageReceived.Add(this,
                                 &FirebaseRemoteNotificationPlatform::FirebaseMessaging_MessageReceived);
  _messaging.TokenReceived.Add(this, &FirebaseRemoteNotificationPlatform::FirebaseMessaging_TokenReceived);
  // Turned on after the handlers are added, so a token that registration brings finds a listener.
  _messaging.SetTokenRegistrationOnInitEnabled(true);
  // Also asks directly, so the token does not depend on the event being raised.
  GetToken();
  SDKLog::Info("Firebase remote notification platform authorized.");
}

// Stops the handlers but keeps the token, which RegistrationToken goes on returning.
void FirebaseRemoteNotificationPlatform::OnUnauthorized() {
  StopListening();
  SDKLog::Info("Firebase remote notification platform unauthorized.");
}

// Must name the same object and methods as the Add calls in OnAuthorized; a handler added there
// and left out here would be doubled by the next authorisation.
void FirebaseRemoteNotificationPlatform::StopListening() {
  _messaging.MessageReceived.Remove(this,
                                    &FirebaseRemoteNotificationPlatform::FirebaseMessaging_MessageReceived);
  _messaging.TokenReceived.Remove(this, &FirebaseRemoteNotificationPlatform::FirebaseMessaging_TokenReceived);
}

void FirebaseRemoteNotificationPlatform::GetToken() {
  _messaging.GetTokenAsync([self = Handle(this)](const TaskOutcome& task, const std::string& token) {
    if (!self) return;
    if (!task.IsCompletedSuccessfully()) {
      // A canceled task may carry no errors, so the word stands in for a message; otherwise the
      // first error is shown.
      const std::string error = task.errors.empty() ? "canceled" : task.errors.front().message;
      return SDKLog::Warning({"Firebase, messaging token could not be fetched: {}", "GetToken"}, error);
    }
    SDKLog::Info({"Firebase, messaging token fetched.", "GetToken"});
    self->TakeToken(token);
  });
}

void FirebaseRemoteNotificationPlatform::FirebaseMessaging_TokenReceived(const std::string& token) {
  SDKLog::Info("Firebase, messaging registration token received.");
  TakeToken(token);
}

// The token is stored before it is passed on, so a listener that asks RegistrationToken gets the
// new one. The same token may come by both routes and is then passed on twice.
void FirebaseRemoteNotificationPlatform::TakeToken(const std::string& token) {
  _registrationToken = token;
  TokenReceived(token);
  if (_adminPanelLineItem) _adminPanelLineItem->UpdateInfo(AdminPanelItemTitle, token);
}

void FirebaseRemoteNotificationPlatform::FirebaseMessaging_MessageReceived(const FirebaseMessage& message) {
  // The data goes to the manager whether or not there is a visible notification; the rest of the
  // method only writes a log report. A message with data alone therefore ends at the next check.
  if (!message.Data.empty()) MessageReceived(PushData(message.Data));
  if (!message.Notification) return;

  const FirebaseNotification& notification = *message.Notification;
  std::string report = "Notification\nTitle: " + notification.Title + "\nBody: " + notification.Body + "\n";
  // The channel, sender, link and data are optional and are left out of the report when absent.
  if (notification.Android) report += "Android channel_id: " + notification.Android->ChannelId + "\n";
  if (!message.From.empty()) report += "From: " + message.From + "\n";
  if (!message.Link.empty()) report += fmt::format("Link: {0}\n", message.Link);
  if (!message.Data.empty()) {
    report += "Data:\n";
    for (const auto& [key, value] : message.Data) report += fmt::format("   {0} : {1}", key, value);
  }
  SDKLog::Info("Firebase remote notification received.\n{}", report);
}

void FirebaseRemoteNotificationPlatform::DataSharableChanged(UnifiedConsentStatus consentStatus) {
  // This is the app's one analytics switch, which the analytics adapter also turns, so the latest
  // call counts.
  _firebase.SetAnalyticsCollectionEnabled(consentStatus.dataSharable);
}

void FirebaseRemoteNotificationPlatform::SubscribeNotificationChannels(const NotificationChannels& channels) {
  for (const GameNotificationChannel& channel : channels) {
    _messaging.SubscribeAsync(channel.Id,
                              [operation = "SubscribeAsync_" + channel.Id](const TaskOutcome& task) {
                                LogTaskCompletion(task, operation);
                              });
  }
}

void FirebaseRemoteNotificationPlatform::UnsubscribeNotificationChannels(
    const NotificationChannels& channels) {
  // One request for each channel, so a failure for one topic does not stop the others.
  for (const GameNotificationChannel& channel : channels) {
    _messaging.UnsubscribeAsync(channel.Id,
                                [operation = "UnsubscribeAsync_" + channel.Id](const TaskOutcome& task) {
                                  LogTaskCompletion(task, operation);
                                });
  }
}

bool FirebaseRemoteNotificationPlatform::LogTaskCompletion(const TaskOutcome& task,
                                                           const std::string& operation) {
  // Tested before the errors, so a canceled task that also carries errors is logged as canceled
  // and its errors are not listed.
  if (task.isCanceled) {
    SDKLog::Info("{} canceled.", operation);
    return false;
  }
  if (task.IsFaulted()) {
    SDKLog::Error("{} encounted an error.", operation);
    for (const TaskOutcome::Error& error : task.errors) {
      // Errors that are not Firebase's own have no name and are logged by message alone. With the
      // name "NotFound" and the message "no topic", the line reads "Error.NotFound: no topic".
      if (error.firebaseErrorName.empty()) {
        SDKLog::Error("{}", error.message);
      } else {
        SDKLog::Error("Error.{}: {}", error.firebaseErrorName, error.message);
      }
    }
    return false;
  }
  SDKLog::Info("{} completed", operation);
  return true;
}

}  // namespace vantorel::sdk
