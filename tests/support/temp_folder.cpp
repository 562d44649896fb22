/*
 * Keeps a test's files in a folder with a random name, so that tests running side by side do not
 * collide.
 */
#include "support/temp_folder.h"

#include <fstream>
#include <sstream>

#include "engine/core/secure_random.h"

namespace vantorel::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : _path(fs::temp_directory_path() / ("voravelle-" + engine::SecureRandom::Uuid())) {
  fs::create_directory(_path);
}

TempFolder::~TempFolder() {
  // Taking the error code keeps a failed removal from throwing out of the destructor, which would
  // end the program.
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

fs::path TempFolder::Write(const fs::path& name, std::string_view content) const {
  fs::path file = _path / name;
  fs::create_directories(file.parent_path());
  // Replaces an existing file; the temporary stream closes it before the path is returned.
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

std::string TempFolder::Read(const fs::path& name) const {
  std::ostringstream content;
  content << std::ifstream(_path / name, std::ios::binary).rdbuf();
  return content.str();
}

}  // namespace vantorel::test
