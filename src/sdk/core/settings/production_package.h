// The list of installed modules, as the asset "ProductionPackageInfo" gives it.
#pragma once

#include <string>
#include <vector>

#include "sdk/core/settings/settings_enums.h"

namespace vantorel::sdk {

// Only `name` and `packageBundle` are read at run time.
struct ModuleInfo {
  bool disabled = false;
  std::string name;
  std::string packageBundle;
  std::string gitUrl;
  std::string validHash;
  ModuleType type = ModuleType::Base;
  std::vector<std::string> dependencies;
};

struct ProductionPackage {
  std::vector<ModuleInfo> moduleInfos;
};

}  // namespace vantorel::sdk
