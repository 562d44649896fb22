// What the analytics adapter uses of Firebase Analytics; the collection switch is the app's port. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vantorel::sdk {

struct FirebaseParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};

class FirebaseAnalyticsPort {
 public:
  virtual ~FirebaseAnalyticsPort() = default;

  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& property) = 0;
};

}  // namespace vantorel::sdk
