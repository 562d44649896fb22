/*
 * Runs the modules' integration checks against the given settings and gathers their messages in
 * one list. The installed modules are worked out once, before the loop, and each check uses them
 * to decide whether it applies.
 */
#include "sdk/core/integration/integration_checker.h"

namespace vantorel::sdk {

std::vector<IntegrationCheckMessage> IntegrationChecker::GetIntegrationMessages(
    const Settings& settings, const ProductionPackage& package, const ModuleTable& modules) {
  const ModuleRegistry::Modules installed =
      ModuleRegistry::InstalledModules(package, settings.packageImportSettings);
  std::vector<IntegrationCheckMessage> messages;
  for (const ModuleBundle& bundle : modules.Bundles()) {
    for (const IntegrationCheckClass& each : bundle.checks) {
      const IIntegrationCheck& check = *each.check;
      if (check.IsShouldIntegrationCheck(settings, installed)) {
        // A check that runs and finds nothing adds no message, unlike one that declines.
        for (auto& message : check.IntegrationCheck(settings)) messages.push_back(std::move(message));
      } else {
        messages.push_back({&check, IntegrationCheckMessage::Type::Warning,
                            "Dummy platform selected or integration control turned off. Please make sure the "
                            "settings are correct."});
      }
    }
  }
  return messages;
}

}  // namespace vantorel::sdk
