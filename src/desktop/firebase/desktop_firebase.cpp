#include "desktop/firebase/desktop_firebase.h"

#include <nlohmann/json.hpp>

#include "desktop/next_frame.h"
#include "engine/io/network.h"
#include "engine/io/preferences.h"
#include "sdk/core/utilities/utils.h"

namespace vantorel::desktop {

using namespace engine;
using namespace sdk;

namespace {

constexpr const char* Service = "firebase";
constexpr const char* CollectionKey = "Desktop_FirebaseAnalyticsCollection";

std::string Stored(const char* key) {
  if (!Preferences::HasKey(key)) Preferences::SetString(key, Utils::GenerateUUID());
  return Preferences::GetString(key);
}

}  // namespace

void DesktopFirebase::SetLogLevel(FirebaseLogLevel level) {
  _journal.Record(Service, "SetLogLevel", NameOf(level));
}

void DesktopFirebase::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) {
  _journal.Record(Service, "CheckAndFixDependenciesAsync");
  OnNextFrame([this, onChecked] {
    onChecked(knobs.FailDependencies ? DependencyStatus::UnavailableMissing : DependencyStatus::Available);
  });
}

void DesktopFirebase::SetAnalyticsCollectionEnabled(bool enabled) {
  _journal.Record("firebase_analytics", "SetAnalyticsCollectionEnabled", enabled);
  Preferences::SetInt(CollectionKey, enabled ? 1 : 0);
}

bool DesktopFirebase::IsAnalyticsCollectionEnabled() const {
  return Preferences::GetInt(CollectionKey, 1) == 1;
}

void DesktopFirebase::GetIdAsync(TextCallback onId) {
  _journal.Record(Service, "GetIdAsync");
  OnNextFrame([onId] { onId(Stored("Desktop_FirebaseInstallationId")); });
}

void DesktopFirebase::GetTokenAsync(bool forceRefresh, TextCallback onToken) {
  _journal.Record(Service, "GetTokenAsync", forceRefresh);
  OnNextFrame([onToken] {
    // The token comes from the service.
    if (!Network::IsReachable()) return onToken(std::nullopt);
    onToken(Stored("Desktop_FirebaseInstallationToken"));
  });
}

}  // namespace vantorel::desktop
