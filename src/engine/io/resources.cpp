/*
 * Turns asset names into files under one folder, either the chosen one or assets/ beside the
 * executable. ReadText builds on PathOf and PathOf on Find, so the lookup rules are in one place.
 */
#include "engine/io/resources.h"

#include <fmt/core.h>

#include "engine/core/startup_error.h"
#include "engine/io/files.h"

namespace vantorel::engine {
namespace {

namespace fs = std::filesystem;

fs::path chosenFolder;

}  // namespace

fs::path Resources::Folder() {
  // Resolved on the first call and then kept; initialisation of a local static is thread-safe.
  static const fs::path BesideProgram = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
  return chosenFolder.empty() ? BesideProgram : chosenFolder;
}

void Resources::SetFolder(fs::path folder) { chosenFolder = std::move(folder); }

std::optional<fs::path> Resources::Find(std::string_view name) {
  // The first match wins: with both XpLimits.txt and XpLimits.json present, "XpLimits" gives the
  // .txt. A directory of that name is passed over.
  for (const char* extension : {"", ".txt", ".json"}) {
    fs::path file = Folder() / (std::string(name) + extension);
    std::error_code ignored;
    if (fs::is_regular_file(file, ignored)) return file;
  }
  return std::nullopt;
}

fs::path Resources::PathOf(std::string_view name) {
  if (auto file = Find(name)) return *file;
  throw StartupError(fmt::format("The asset {} is missing from {}.", name, Folder().string()));
}

std::string Resources::ReadText(std::string_view name) {
  try {
    return ReadFile(PathOf(name)).value_or("");
  } catch (const std::system_error& error) {
    throw StartupError(error.what());
  }
}

}  // namespace vantorel::engine
