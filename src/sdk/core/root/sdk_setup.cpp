/*
 * Fills the three parts that are read from assets; the other fields keep their defaults.
 */
#include "sdk/core/root/sdk_setup.h"

#include "sdk/core/settings/settings_file.h"

namespace vantorel::sdk {

SdkSetup SdkSetup::Load(const std::filesystem::path& settingsOverrides) {
  return {LoadSettings(settingsOverrides), LoadProductionPackage(), ABTestSettings::Load()};
}

}  // namespace vantorel::sdk
