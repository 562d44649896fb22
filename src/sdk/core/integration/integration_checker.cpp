#include "sdk/core/integration/integration_checker.h"

namespace vantorel::sdk {

std::vector<IntegrationCheckMessage> IntegrationChecker::GetIntegrationMessages(
    const Settings& settings, const std::vector<const IIntegrationCheck*>& checks) {
  std::vector<IntegrationCheckMessage> messages;
  for (const IIntegrationCheck* check : checks) {
    if (check->IsShouldIntegrationCheck(settings)) {
      for (auto& message : check->IntegrationCheck(settings)) messages.push_back(std::move(message));
    } else {
      messages.push_back({check, IntegrationCheckMessage::Type::Warning,
                          "Dummy platform selected or integration control turned off. Please make sure the "
                          "settings are correct."});
    }
  }
  return messages;
}

}  // namespace vantorel::sdk
