// What the crash adapter uses of Firebase Crashlytics. Each call may come before Firebase has started.
// Main thread only.
#pragma once

#include <string>

namespace vantorel::sdk {

class CrashlyticsPort {
 public:
  virtual ~CrashlyticsPort() = default;

  virtual void SetUserId(const std::string& identifier) = 0;
  // A non-fatal exception, by its type's name and its message.
  virtual void LogException(const std::string& type, const std::string& message) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void Log(const std::string& message) = 0;
};

}  // namespace vantorel::sdk
