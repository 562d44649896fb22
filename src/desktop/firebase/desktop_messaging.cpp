#include "desktop/firebase/desktop_messaging.h"

#include <nlohmann/json.hpp>

#include "desktop/firebase/stored_id.h"
#include "desktop/next_frame.h"
#include "engine/io/network.h"
#include "engine/io/preferences.h"

namespace vantorel::desktop {

using namespace engine;
using namespace sdk;

namespace {

constexpr const char* Service = "firebase_messaging";
constexpr const char* TokenKey = "Desktop_FirebaseMessagingToken";

TaskOutcome Unavailable() {
  return {.errors = {{"The messaging service cannot be reached.", "Unavailable"}}};
}

}  // namespace

void DesktopMessaging::SetTokenRegistrationOnInitEnabled(bool enabled) {
  _journal.Record(Service, "SetTokenRegistrationOnInitEnabled", enabled);
  const bool registersNow = enabled && !_registersOnInit;
  _registersOnInit = enabled;
  if (registersNow) {
    OnNextFrame([this] {
      if (Network::IsReachable()) TokenReceived.Raise(StoredId(TokenKey));
    });
  }
}

void DesktopMessaging::GetTokenAsync(TokenCallback onToken) {
  _journal.Record(Service, "GetTokenAsync");
  OnNextFrame([onToken] {
    if (!Network::IsReachable()) return onToken(Unavailable(), "");
    onToken({}, StoredId(TokenKey));
  });
}

void DesktopMessaging::SubscribeAsync(const std::string& topic,
                                      std::function<void(const TaskOutcome&)> onDone) {
  Topic("SubscribeAsync", topic, std::move(onDone));
}

void DesktopMessaging::UnsubscribeAsync(const std::string& topic,
                                        std::function<void(const TaskOutcome&)> onDone) {
  Topic("UnsubscribeAsync", topic, std::move(onDone));
}

void DesktopMessaging::Topic(const char* call, const std::string& topic,
                             std::function<void(const TaskOutcome&)> onDone) {
  _journal.Record(Service, call, topic);
  OnNextFrame([this, onDone] {
    onDone(_knobs.FailTopics || !Network::IsReachable() ? Unavailable() : TaskOutcome{});
  });
}

void DesktopMessaging::RefreshToken(const std::string& token) {
  Preferences::SetString(TokenKey, token);
  OnNextFrame([this, token] { TokenReceived.Raise(token); });
}

void DesktopMessaging::Deliver(FirebaseMessage message) {
  OnNextFrame([this, message = std::move(message)] { MessageReceived.Raise(message); });
}

}  // namespace vantorel::desktop
