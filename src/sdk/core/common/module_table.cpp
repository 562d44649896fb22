#include "sdk/core/common/module_table.h"

#include <algorithm>

namespace vantorel::sdk {

ModuleBundle& ModuleTable::Bundle(std::string_view name) {
  const auto found = std::ranges::find(_bundles, name, &ModuleBundle::name);
  if (found != _bundles.end()) return *found;
  return _bundles.emplace_back(ModuleBundle{.name = std::string(name)});
}

const ModuleBundle* ModuleTable::Find(std::string_view name) const {
  const auto found = std::ranges::find(_bundles, name, &ModuleBundle::name);
  return found == _bundles.end() ? nullptr : &*found;
}

}  // namespace vantorel::sdk
