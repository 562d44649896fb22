#include "sdk/core/common/module_registry.h"

#include <algorithm>

#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

ModuleRegistry::ModuleRegistry(ModuleTable table, const ProductionPackage& package,
                               const PackageImportSettings& choice)
    : _table(std::move(table)), _installed(InstalledModules(package, choice)) {}

ModuleRegistry::Modules ModuleRegistry::InstalledModules(const ProductionPackage& package,
                                                         const PackageImportSettings& choice) {
  Modules installed;
  for (const SelectableObject& kind : choice.modules) {
    if (!kind.toggle) continue;
    for (const ModuleInfo& info : package.moduleInfos) {
      if (std::ranges::count(kind.packageBundle, info.packageBundle) > 0)
        installed[kind.type].push_back(info);
    }
  }
  return installed;
}

const PlatformClass* ModuleRegistry::GetModuleClassType(std::type_index base, ModuleType kind,
                                                        std::string_view nameFilter) const {
  const auto modules = _installed.find(kind);
  if (modules == _installed.end()) return nullptr;
  const auto chosen = std::ranges::find_if(modules->second, [&](const ModuleInfo& info) {
    return info.name.find(nameFilter) != std::string::npos;
  });
  if (chosen == modules->second.end()) return nullptr;

  const ModuleBundle* bundle = _table.Find(chosen->packageBundle);
  if (!bundle) {
    SDKLog::Error({"Could not found {} assembly in our assembly dictionary.",
                   "GetInheritedClassTypeInSpecificAssembly"},
                  chosen->packageBundle);
    return nullptr;
  }
  const auto found = std::ranges::find(bundle->classes, base, &PlatformClass::base);
  return found == bundle->classes.end() ? nullptr : &*found;
}

std::vector<const PlatformClass*> ModuleRegistry::GetModuleClassTypes(std::type_index base,
                                                                      ModuleType kind) const {
  if (!_installed.contains(kind)) return {};
  return ClassesOf(base);
}

const PlatformClass* ModuleRegistry::GetModuleClassTypeFromBase(std::type_index base) const {
  const std::vector<const PlatformClass*> classes = ClassesOf(base);
  return classes.empty() ? nullptr : classes.front();
}

std::vector<const PlatformClass*> ModuleRegistry::ClassesOf(std::type_index base) const {
  std::vector<const PlatformClass*> classes;
  for (const ModuleBundle& bundle : _table.Bundles()) {
    for (const PlatformClass& platformClass : bundle.classes) {
      if (platformClass.base == base) classes.push_back(&platformClass);
    }
  }
  return classes;
}

}  // namespace vantorel::sdk
