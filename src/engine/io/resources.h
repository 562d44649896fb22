// The files that ship with the program, by their path under assets/. Safe from any thread, except SetFolder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel::engine {

class Resources {
 public:
  // assets/ beside the running program, unless another folder has been set.
  static std::filesystem::path Folder();
  // An empty path goes back to the program's own.
  static void SetFolder(std::filesystem::path folder);

  // The file of that name, as it is or with ".txt" or ".json" added: "Game/XpLimits".
  static std::optional<std::filesystem::path> Find(std::string_view name);
  // These two throw StartupError when there is no such resource.
  static std::filesystem::path PathOf(std::string_view name);
  static std::string ReadText(std::string_view name);
};

}  // namespace vantorel::engine
