// Push notifications through Firebase Cloud Messaging. Once Firebase has started and the user lets the app
// post notifications, whichever comes last, it listens for tokens and messages: each token goes to the
// notification manager and the admin panel, never to the log, and the data of each message to the
// manager. Being authorised again does not make it listen twice. Each notification channel is a topic of
// the same name.
// Main thread only.
#pragma once

#include <optional>

#include "engine/core/handle.h"
#include "sdk/core/notifications/notification_platforms.h"
#include "sdk/core/panels/admin_panel.h"
#include "sdk/modules/firebase_messaging/messaging_port.h"

namespace vantorel::sdk {

class FirebaseRemoteNotificationPlatform final : public RemoteNotificationPlatformBase {
 public:
  static constexpr char AdminPanelItemTitle[] = "Firebase Messaging Token";

  FirebaseRemoteNotificationPlatform(SdkContext& context, FirebasePort& firebase, MessagingPort& messaging)
      : RemoteNotificationPlatformBase(context), _firebase(firebase), _messaging(messaging) {}

  std::string PlatformID() const override { return "Firebase"; }
  std::string RegistrationToken() const override { return _registrationToken.value_or(""); }

  void Initialize(UnifiedConsentStatus consentStatus) override;
  void DataSharableChanged(UnifiedConsentStatus consentStatus) override;
  void OnDestroy() override {}
  void SubscribeNotificationChannels(const NotificationChannels& channels) override;
  void UnsubscribeNotificationChannels(const NotificationChannels& channels) override;

  // How a topic's task ended, in the log; true when it succeeded.
  static bool LogTaskCompletion(const TaskOutcome& task, const std::string& operation);

 protected:
  void OnAuthorized() override;
  void OnUnauthorized() override;

 private:
  void FirebaseSDKPostInitialize();
  void GetToken();
  void TakeToken(const std::string& token);
  void FirebaseMessaging_TokenReceived(const std::string& token);
  void FirebaseMessaging_MessageReceived(const FirebaseMessage& message);
  void StopListening();

  FirebasePort& _firebase;
  MessagingPort& _messaging;
  std::optional<std::string> _registrationToken;
  engine::Handle<LineItemAdminPanelItem> _adminPanelLineItem;
};

}  // namespace vantorel::sdk
