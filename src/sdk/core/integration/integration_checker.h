// Lets a module report what is wrong with its set-up, for whoever prepares a build.
#pragma once

#include <string>
#include <vector>

#include "sdk/core/settings/settings.h"

namespace vantorel::sdk {

class IIntegrationCheck;

struct IntegrationCheckMessage {
  enum class Type { Warning, Error };

  const IIntegrationCheck* integrationCheck = nullptr;
  Type type = Type::Warning;
  std::string description;
};

class IIntegrationCheck {
 public:
  virtual ~IIntegrationCheck() = default;

  virtual bool IsShouldIntegrationCheck(const Settings& settings) const = 0;
  virtual std::vector<IntegrationCheckMessage> IntegrationCheck(const Settings& settings) const = 0;
};

class IntegrationChecker {
 public:
  // The messages of all the checks, in their order. A check that declines to run gives one warning.
  static std::vector<IntegrationCheckMessage> GetIntegrationMessages(
      const Settings& settings, const std::vector<const IIntegrationCheck*>& checks);
};

}  // namespace vantorel::sdk
