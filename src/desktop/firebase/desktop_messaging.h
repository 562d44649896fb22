// The stand-in for Firebase Cloud Messaging. Its registration token stays in the preferences; it comes
// only over the network. Tests and tools play the sender: they hand it new tokens and messages. Main
// thread only.
#pragma once

#include "desktop/firebase/firebase_knobs.h"
#include "desktop/journal.h"
#include "sdk/modules/firebase_messaging/messaging_port.h"

namespace vantorel::desktop {

class DesktopMessaging final : public sdk::MessagingPort {
 public:
  DesktopMessaging(Journal& journal, const FirebaseKnobs& knobs) : _journal(journal), _knobs(knobs) {}

  void SetTokenRegistrationOnInitEnabled(bool enabled) override;
  void GetTokenAsync(TokenCallback onToken) override;
  void SubscribeAsync(const std::string& topic, std::function<void(const sdk::TaskOutcome&)> onDone) override;
  void UnsubscribeAsync(const std::string& topic,
                        std::function<void(const sdk::TaskOutcome&)> onDone) override;

  // The service replaces the token; the app hears of it on the next frame.
  void RefreshToken(const std::string& token);
  // A push message arrives on the next frame, for whoever listens then.
  void Deliver(sdk::FirebaseMessage message);

 private:
  void Topic(const char* call, const std::string& topic, std::function<void(const sdk::TaskOutcome&)> onDone);

  Journal& _journal;
  const FirebaseKnobs& _knobs;
  bool _registersOnInit = false;
};

}  // namespace vantorel::desktop
