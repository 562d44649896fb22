#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

namespace vantorel::bench {

// A data folder of its own for one benchmark, gone with it.
struct ScratchFolder {
  explicit ScratchFolder(const std::string& name) { std::filesystem::create_directories(path(name)); }
  ~ScratchFolder() { std::filesystem::remove_all(_path); }

  const std::filesystem::path& Path() const { return _path; }

 private:
  const std::filesystem::path& path(const std::string& name) {
    _path = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    return _path;
  }

  std::filesystem::path _path;
};

}  // namespace vantorel::bench
