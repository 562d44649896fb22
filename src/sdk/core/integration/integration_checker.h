// Lets a module report what is wrong with its set-up, for whoever prepares a build. Each module declares its
// checks in the module table; nothing here needs the SDK to be running.
#pragma once

#include <string>
#include <vector>

#include "sdk/core/common/module_registry.h"
#include "sdk/core/common/module_table.h"
#include "sdk/core/settings/production_package.h"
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

  // `installed` is what the settings switch on, by kind, as the SDK would find it.
  virtual bool IsShouldIntegrationCheck(const Settings& settings,
                                        const ModuleRegistry::Modules& installed) const = 0;
  virtual std::vector<IntegrationCheckMessage> IntegrationCheck(const Settings& settings) const = 0;
};

class IntegrationChecker {
 public:
  // The messages of every check in the table, in its order; each points at its check, which lives as long
  // as the table. A check that declines to run gives one warning.
  static std::vector<IntegrationCheckMessage> GetIntegrationMessages(const Settings& settings,
                                                                     const ProductionPackage& package,
                                                                     const ModuleTable& modules);
};

}  // namespace vantorel::sdk
