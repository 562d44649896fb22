// The stand-in for Firebase Analytics: it records each event with its parameters. Main thread only.
#pragma once

#include "desktop/journal.h"
#include "sdk/modules/firebase_analytics/firebase_analytics_port.h"

namespace vantorel::desktop {

class DesktopFirebaseAnalytics final : public sdk::FirebaseAnalyticsPort {
 public:
  explicit DesktopFirebaseAnalytics(Journal& journal) : _journal(journal) {}

  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const std::vector<sdk::FirebaseParameter>& parameters) override;
  void SetUserId(const std::string& userId) override;
  void SetUserProperty(const std::string& name, const std::string& property) override;

 private:
  Journal& _journal;
};

}  // namespace vantorel::desktop
