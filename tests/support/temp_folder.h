#pragma once

#include <filesystem>
#include <string>

namespace vantorel::test {

// A new, empty folder that is removed with all that is in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  // Creates the folders on the way, and returns the file's whole path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;
  // Empty when there is no such file.
  std::string Read(const std::filesystem::path& name) const;

 private:
  std::filesystem::path _path;
};

}  // namespace vantorel::test
