// The stand-in for the Firebase app and its installation, which every other Firebase stand-in shares. The
// installation's id and token stay in the preferences; the token needs the network. Main thread only.
#pragma once

#include "desktop/firebase/firebase_knobs.h"
#include "desktop/journal.h"
#include "sdk/modules/firebase_core/firebase_port.h"

namespace vantorel::desktop {

class DesktopFirebase final : public sdk::FirebasePort {
 public:
  explicit DesktopFirebase(Journal& journal, FirebaseKnobs initialKnobs = {})
      : knobs(initialKnobs), _journal(journal) {}

  void SetLogLevel(sdk::FirebaseLogLevel level) override;
  void CheckAndFixDependenciesAsync(std::function<void(sdk::DependencyStatus)> onChecked) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void GetIdAsync(TextCallback onId) override;
  void GetTokenAsync(bool forceRefresh, TextCallback onToken) override;

  FirebaseKnobs knobs;

 private:
  Journal& _journal;
};

}  // namespace vantorel::desktop
