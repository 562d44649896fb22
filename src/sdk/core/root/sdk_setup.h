#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/ab_test/ab_test_settings.h"
#include "sdk/core/common/module_table.h"
#include "sdk/core/remote_config/remote_key.h"
#include "sdk/core/save/save_definition.h"
#include "sdk/core/settings/production_package.h"
#include "sdk/core/settings/settings.h"

namespace vantorel::sdk {

class SyncService;

// All that the SDK's root is made from: its assets, and what the app adds to them.
struct SdkSetup {
  // Reads the assets, with that settings file merged over its asset unless the path is empty. Throws
  // StartupError for a faulty file, so call it before the scene is built.
  static SdkSetup Load(const std::filesystem::path& settingsOverrides = {});

  // Without them the SDK does not start.
  std::optional<Settings> settings;
  ProductionPackage package;
  std::optional<ABTestSettings> abTestSettings;

  ModuleTable modules;
  // The game's and the modules'; the core knows its own.
  std::vector<const RemoteConfigClass*> remoteConfigClasses;
  SaveTypes saveClasses;
  std::vector<ABTestEnum> abTestEnums;
  // For the save system's synced copy. It must outlive the root.
  SyncService* syncService = nullptr;
};

}  // namespace vantorel::sdk
