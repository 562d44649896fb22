/*
 * Reads whole files, replaces them in one step, and moves damaged ones out of the way. A write
 * goes to a temporary file, which is synced, renamed over the target and followed by a sync of the
 * folder. The order matters: a rename ahead of the first sync could leave the name on content that
 * never reached the disk.
 */
#include "engine/io/files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace vantorel::engine {
namespace {

namespace fs = std::filesystem;

struct Descriptor {
  // The mode counts only with O_CREAT: a new file can be read and written by its owner alone.
  Descriptor(const fs::path& file, int flags) : fd(open(file.c_str(), flags | O_CLOEXEC, 0600)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
  int fd;
};

[[noreturn]] void Fail(int error, std::string_view verb, const fs::path& file) {
  throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", verb, file.string()));
}

bool WriteDurably(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t count = write(fd, content.data(), content.size());
    if (count < 0 && errno != EINTR) return false;
    // A write may take only part of the content: 100 of 300 bytes leave 200 for the next round.
    if (count > 0) content.remove_prefix(count);
  }
  return fsync(fd) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  const Descriptor source(file, O_RDONLY);
  if (source.fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    Fail(errno, "read", file);
  }
  std::string content;
  char buffer[16384];
  while (const ssize_t count = read(source.fd, buffer, sizeof buffer)) {
    // An interrupted read is tried again; a count of zero, the end of the file, ends the loop.
    if (count < 0 && errno != EINTR) Fail(errno, "read", file);
    if (count > 0) content.append(buffer, count);
  }
  return content;
}

void WriteFileAtomically(const fs::path& file, std::string_view content) {
  const fs::path temporary = file.string() + ".tmp";
  // One that a crash left behind may not be writable.
  std::remove(temporary.c_str());
  const Descriptor target(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  if (target.fd < 0 || !WriteDurably(target.fd, content) || rename(temporary.c_str(), file.c_str()) != 0) {
    // Saved first, as unlink may change errno.
    const int error = errno;
    unlink(temporary.c_str());
    Fail(error, "write", file);
  }
  // The new name survives a power cut only once the folder is on the disk too.
  const Descriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
  if (folder.fd >= 0) fsync(folder.fd);
}

bool SetAside(const fs::path& file, std::string_view reason) {
  std::error_code error;
  fs::path aside = file.string() + ".damaged";
  // Looks for a free name, so that copies set aside earlier are not replaced by the rename.
  for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.damaged{}", file.string(), n);
  fs::rename(file, aside, error);
  if (error) {
    Log::Error("{} cannot be read ({}), nor set aside ({}).", file.string(), reason, error.message());
  } else {
    Log::Error("{} cannot be read ({}). It is kept as {}.", file.string(), reason, aside.filename().string());
  }
  return !error;
}

}  // namespace vantorel::engine
