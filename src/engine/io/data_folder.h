#pragma once

#include <filesystem>

namespace vantorel::engine {

// The folder whose files last from one launch to the next. The program holds one for as long as it runs,
// which keeps a second copy of the game out of that folder.
class DataFolder {
 public:
  // Creates the folder. Throws StartupError when another program holds it, or when the path is a file. A
  // disk that is full or read-only is only logged: the game can be played without saving.
  explicit DataFolder(const std::filesystem::path& path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  // Absolute. Safe from any thread.
  static const std::filesystem::path& Path();
  // "voravelle" under the XDG data home.
  static std::filesystem::path DefaultPath();

 private:
  std::filesystem::path _path;
  int _lock = -1;
};

}  // namespace vantorel::engine
