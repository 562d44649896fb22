// Which modules serve which kind of service: those of the module list that the settings switch on. Managers
// use it through platform_lookup.h.
#pragma once

#include <map>
#include <string_view>
#include <typeindex>
#include <vector>

#include "sdk/core/common/module_table.h"
#include "sdk/core/settings/production_package.h"
#include "sdk/core/settings/settings.h"

namespace vantorel::sdk {

class ModuleRegistry {
 public:
  using Modules = std::map<ModuleType, std::vector<ModuleInfo>>;

  // No modules: every manager runs on its dummy.
  ModuleRegistry() = default;
  ModuleRegistry(ModuleTable table, const ProductionPackage& package, const PackageImportSettings& choice);

  // A module stands under each kind that names its bundle, whatever its own `type` says.
  const Modules& InstalledModules() const { return _installed; }
  // The same without a registry, for what looks at the set-up before the SDK starts.
  static Modules InstalledModules(const ProductionPackage& package, const PackageImportSettings& choice);

  // The first class of the kind's first module whose name contains `nameFilter`; null when there is none.
  const PlatformClass* GetModuleClassType(std::type_index base, ModuleType kind,
                                          std::string_view nameFilter = {}) const;
  // The classes of all bundles, listed or not, provided that the kind has any module.
  std::vector<const PlatformClass*> GetModuleClassTypes(std::type_index base, ModuleType kind) const;
  // The first class of any bundle, whatever the list and the settings say; null when there is none.
  const PlatformClass* GetModuleClassTypeFromBase(std::type_index base) const;

 private:
  std::vector<const PlatformClass*> ClassesOf(std::type_index base) const;

  ModuleTable _table;
  Modules _installed;
};

}  // namespace vantorel::sdk
