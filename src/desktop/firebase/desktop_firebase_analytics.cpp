#include "desktop/firebase/desktop_firebase_analytics.h"

#include <nlohmann/json.hpp>

namespace vantorel::desktop {

namespace {

constexpr const char* Service = "firebase_analytics";

}  // namespace

void DesktopFirebaseAnalytics::LogEvent(const std::string& name) {
  _journal.Record(Service, "LogEvent", name);
}

void DesktopFirebaseAnalytics::LogEvent(const std::string& name,
                                        const std::vector<sdk::FirebaseParameter>& parameters) {
  engine::Json object = engine::Json::object();
  for (const auto& [key, value] : parameters) {
    object[key] = std::visit([](const auto& held) { return engine::Json(held); }, value);
  }
  _journal.Record(Service, "LogEvent", name, object);
}

void DesktopFirebaseAnalytics::SetUserId(const std::string& userId) {
  _journal.Record(Service, "SetUserId", userId);
}

void DesktopFirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& property) {
  _journal.Record(Service, "SetUserProperty", name, property);
}

}  // namespace vantorel::desktop
