// Reads the SDK's two assets. Whatever is wrong in a file is a StartupError that names the file and the key,
// so call these before the scene is built.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/io/json_reader.h"
#include "sdk/core/settings/production_package.h"
#include "sdk/core/settings/settings.h"

namespace vantorel::sdk {

inline constexpr const char* SettingsFileName = "MarketingSettings";
inline constexpr const char* ProductionPackageInfo = "ProductionPackageInfo";

// Sets the fields that the document names and leaves the others. A list is replaced whole.
void MergeSettings(const engine::JsonReader& document, Settings& settings);

// The settings asset, with that file merged over it unless the path is empty. None without the asset.
std::optional<Settings> LoadSettings(const std::filesystem::path& overrides = {});
// Empty without the asset.
ProductionPackage LoadProductionPackage();

}  // namespace vantorel::sdk
