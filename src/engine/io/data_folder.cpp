/*
 * Creates the data folder, locks it for this process and makes its path known to the whole
 * program. The constructor sets `current` as its last step, so a folder that could not be claimed
 * is never handed out by Path.
 */
#include "engine/io/data_folder.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/startup_error.h"

namespace vantorel::engine {
namespace {

namespace fs = std::filesystem;

const DataFolder* current = nullptr;

}  // namespace

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)) {
  std::error_code error;
  fs::create_directories(_path, error);
  if (error == std::errc::not_a_directory || error == std::errc::file_exists) {
    throw StartupError(fmt::format("The data folder {} is not a folder.", _path.string()));
  }
  if (error) Log::Error("Cannot create the data folder {}: {}.", _path.string(), error.message());

  // The lock is on the folder itself: it needs no room on the disk, and goes with the process.
  _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // LOCK_NB fails at once instead of waiting, and EWOULDBLOCK means that there is another holder.
  // Other failures let the game start without the lock. The descriptor is closed by hand because a
  // constructor that throws gets no destructor call.
  if (_lock >= 0 && flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(_lock);
    throw StartupError(fmt::format("Another copy of the game is using the data folder {}.", _path.string()));
  }
  current = this;
}

DataFolder::~DataFolder() {
  current = nullptr;
  // Closing the descriptor gives up the lock.
  if (_lock >= 0) close(_lock);
}

const fs::path& DataFolder::Path() {
  if (!current) throw std::logic_error("There is no data folder.");
  return current->_path;
}

fs::path DataFolder::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // The XDG rules have a relative path ignored.
  if (dataHome && dataHome[0] == '/') return fs::path(dataHome) / "voravelle";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return fs::path(home) / ".local/share/voravelle";
  throw StartupError("Neither XDG_DATA_HOME nor HOME is set; name a data folder with --data-dir.");
}

}  // namespace vantorel::engine
