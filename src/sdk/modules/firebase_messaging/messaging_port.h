// What the push-notification adapter uses of Firebase Cloud Messaging. Main thread only; callbacks come
// once, on a later frame, and the events whenever the service has something.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "sdk/core/notifications/notification_records.h"
#include "sdk/modules/firebase_core/firebase_port.h"

namespace vantorel::sdk {

struct FirebaseNotification {
  struct AndroidParams {
    std::string ChannelId;
  };

  std::string Title;
  std::string Body;
  std::optional<AndroidParams> Android;
};

struct FirebaseMessage {
  // The data part.
  PushData Data;
  std::optional<FirebaseNotification> Notification;
  std::string From;
  std::string Link;
};

class MessagingPort {
 public:
  // The token is a secret: keep it out of the log.
  using TokenCallback = std::function<void(const TaskOutcome& task, const std::string& token)>;

  virtual ~MessagingPort() = default;

  virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
  virtual void GetTokenAsync(TokenCallback onToken) = 0;
  virtual void SubscribeAsync(const std::string& topic, std::function<void(const TaskOutcome&)> onDone) = 0;
  virtual void UnsubscribeAsync(const std::string& topic, std::function<void(const TaskOutcome&)> onDone) = 0;

  engine::Event<const std::string&> TokenReceived;
  engine::Event<const FirebaseMessage&> MessageReceived;
};

}  // namespace vantorel::sdk
