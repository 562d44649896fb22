#include "desktop/firebase/desktop_firebase.h"

#include <nlohmann/json.hpp>

#include "desktop/firebase/stored_id.h"
#include "desktop/next_frame.h"
#include "engine/io/network.h"

namespace vantorel::desktop {

using namespace engine;
using namespace sdk;

namespace {

constexpr const char* Service = "firebase";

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
}

void DesktopFirebase::GetIdAsync(TextCallback onId) {
  _journal.Record(Service, "GetIdAsync");
  OnNextFrame([onId] { onId(StoredId("Desktop_FirebaseInstallationId")); });
}

void DesktopFirebase::GetTokenAsync(bool forceRefresh, TextCallback onToken) {
  _journal.Record(Service, "GetTokenAsync", forceRefresh);
  OnNextFrame([onToken] {
    // The token comes from the service.
    if (!Network::IsReachable()) return onToken(std::nullopt);
    onToken(StoredId("Desktop_FirebaseInstallationToken"));
  });
}

}  // namespace vantorel::desktop
