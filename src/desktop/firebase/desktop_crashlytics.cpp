#include "desktop/firebase/desktop_crashlytics.h"

#include <nlohmann/json.hpp>

namespace vantorel::desktop {

namespace {

constexpr const char* Service = "firebase_crashlytics";

}  // namespace

void DesktopCrashlytics::SetUserId(const std::string& identifier) {
  _journal.Record(Service, "SetUserId", identifier);
}

void DesktopCrashlytics::LogException(const std::string& type, const std::string& message) {
  _journal.Record(Service, "LogException", type, message);
}

void DesktopCrashlytics::SetCustomKey(const std::string& key, const std::string& value) {
  _journal.Record(Service, "SetCustomKey", key, value);
}

void DesktopCrashlytics::Log(const std::string& message) { _journal.Record(Service, "Log", message); }

}  // namespace vantorel::desktop
