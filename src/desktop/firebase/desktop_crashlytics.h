// The stand-in for Firebase Crashlytics: it records what a crash report would carry. Main thread only.
#pragma once

#include "desktop/journal.h"
#include "sdk/modules/firebase_crashlytics/crashlytics_port.h"

namespace vantorel::desktop {

class DesktopCrashlytics final : public sdk::CrashlyticsPort {
 public:
  explicit DesktopCrashlytics(Journal& journal) : _journal(journal) {}

  void SetUserId(const std::string& identifier) override;
  void LogException(const std::string& type, const std::string& message) override;
  void SetCustomKey(const std::string& key, const std::string& value) override;
  void Log(const std::string& message) override;

 private:
  Journal& _journal;
};

}  // namespace vantorel::desktop
