/*
 * Keeps events on disk, one encrypted line each, until a send settles them. CacheEvent appends to
 * the current file and closes it when it is full; GetEvents closes it early and turns each listed
 * file into a batch; OnTrackResult then deletes that batch's file or rewrites it with the events
 * that failed. `_cachedFiles` ties these steps together: a file joins it with its first event, or
 * at start-up, and leaves it only through RemoveFile. `_lockObj` guards that list and the current
 * file, while IOUtils has a lock of its own for appends and reads.
 */
#include "sdk/modules/threnvia/event_cache.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/time.h"
#include "engine/io/files.h"
#include "sdk/core/security/security_utils.h"
#include "sdk/modules/threnvia/threnvia_logs.h"

namespace vantorel::sdk::threnvia {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The seconds and the sequence number of "events_S.dat" or "events_S_N.dat"; none for another name.
std::optional<std::pair<int64_t, int64_t>> StampOf(const fs::path& file) {
  std::string name = file.filename().string();
  if (!name.starts_with("events_") || !name.ends_with(".dat")) return std::nullopt;
  // The prefix and the suffix cannot overlap, so the name has at least 11 characters and the
  // length does not wrap. "events_100_2.dat" becomes "100_2", which gives (100, 2); without a
  // second number the sequence is 0.
  name = name.substr(7, name.size() - 11);
  const size_t split = name.find('_');
  int64_t seconds = 0, sequence = 0;
  const std::string_view first = std::string_view(name).substr(0, split);
  if (std::from_chars(first.data(), first.data() + first.size(), seconds).ec != std::errc()) return {};
  if (split != std::string::npos) {
    const std::string_view second = std::string_view(name).substr(split + 1);
    if (std::from_chars(second.data(), second.data() + second.size(), sequence).ec != std::errc()) return {};
  }
  return std::pair(seconds, sequence);
}

}  // namespace

std::mutex& IOUtils::ReadWriteLocker() {
  // A local static is built on first use, and the language makes that safe when several threads
  // arrive together.
  static std::mutex locker;
  return locker;
}

bool IOUtils::AppendStringToFile(const fs::path& path, std::string_view text) {
  if (text.empty()) return true;
  const std::lock_guard lock(ReadWriteLocker());
  // Takes the error number as an argument because calls made in between, such as close, may
  // overwrite errno.
  const auto fail = [&path](int error) {
    ThrenviaLogs::Error(fmt::format("Cannot append to {}: {}", path.filename().string(),
                                    std::generic_category().message(error)),
                        "AppendStringToFile");
    return false;
  };
  // Reading is needed as well as appending, since the end of the file is inspected below. Mode
  // 0600 keeps a new file to its owner.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return fail(errno);
  struct stat status {};
  if (fstat(fd, &status) != 0) {
    const int error = errno;
    close(fd);
    return fail(error);
  }
  const off_t formerSize = status.st_size;
  std::string content;
  if (formerSize == 0) {
    content = ByteOrderMark;
  } else {
    // A line that an earlier write left unfinished (a crash, a truncation that failed) is closed, so that
    // this line does not join it.
    char tail[3] = {};
    // A file shorter than three bytes is read from its start; without the minimum the offset would
    // be negative.
    const off_t tailSize = std::min<off_t>(formerSize, sizeof tail);
    // A short or failed read leaves `end` empty, and then no line break is added.
    const std::string_view end(tail,
                               pread(fd, tail, tailSize, formerSize - tailSize) == tailSize ? tailSize : 0);
    // A file holding just the mark has no unfinished line, so the text may follow the mark
    // directly.
    const bool isBomOnly = formerSize == static_cast<off_t>(ByteOrderMark.size()) && end == ByteOrderMark;
    if (!end.empty() && !end.ends_with('\n') && !isBomOnly) content = "\n";
  }
  content += text;
  std::string_view rest = content;
  while (!rest.empty()) {
    const ssize_t count = write(fd, rest.data(), rest.size());
    // A signal interrupted the call before any byte was written, so the same piece is tried again.
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      // A full disk may have taken part of the line: cut the file back, so that the next event starts on a
      // line of its own and only this one is lost.
      const int error = count < 0 ? errno : ENOSPC;
      // Going back to the former size also removes the mark or line break put in front of the
      // text, so the next append makes that choice afresh.
      if (ftruncate(fd, formerSize) != 0) {
        ThrenviaLogs::Error(fmt::format("Cannot cut {} back: {}", path.filename().string(),
                                        std::generic_category().message(errno)),
                            "AppendStringToFile");
      }
      close(fd);
      return fail(error);
    }
    // write may take fewer bytes than asked; the loop goes on with what is left.
    rest.remove_prefix(count);
  }
  // Some file systems report a failed write only at close.
  if (close(fd) != 0) return fail(errno);
  return true;
}

std::optional<std::string> IOUtils::ReadAllFromFile(const fs::path& path, std::string* failure) {
  const std::lock_guard lock(ReadWriteLocker());
  try {
    // A missing file comes back as none and is not logged here; other failures arrive as
    // exceptions and are.
    std::optional<std::string> content = ReadFile(path);
    if (!content && failure) {
      *failure = fmt::format("Cannot read {}: {}", path.string(), std::generic_category().message(ENOENT));
    }
    return content;
  } catch (const std::exception& error) {
    ThrenviaLogs::Error(error.what(), "ReadAllFromFile");
    if (failure) *failure = error.what();
    return std::nullopt;
  }
}

FileSystemEventCacher::FileSystemEventCacher(const fs::path& persistentDataFolder, std::string hash)
    : ROOT_DIR(persistentDataFolder / Constants::EVENT_CACHE_DIR), Hash(std::move(hash)) {
  std::error_code error;
  fs::create_directories(ROOT_DIR, error);
  if (error) ThrenviaLogs::Error("Cannot create " + ROOT_DIR.string() + ": " + error.message(), TAG);
  // The old files are listed before the first name is chosen, and that choice passes over listed
  // names, so new events do not go into an earlier run's file.
  FetchCachedFiles();
  SetCurrentEventCacheFilePath();
}

void FileSystemEventCacher::FetchCachedFiles() {
  const std::lock_guard lock(_lockObj);
  std::vector<std::pair<fs::file_time_type, fs::path>> found;
  std::error_code error;
  // With the error code given, a folder that cannot be opened yields no entries instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(ROOT_DIR, error)) {
    if (!entry.is_regular_file(error)) continue;
    const fs::path& file = entry.path();
    const std::string name = file.filename().string();
    if (name.starts_with(".")) {
      ThrenviaLogs::Warning("File name can not start with dot(.) -> " + name, "FetchCachedFiles");
      fs::remove(file, error);
    } else if (name.ends_with(".tmp")) {
      // A rewrite that did not finish; the file that it was to replace still holds every event.
      fs::remove(file, error);
    } else {
      found.emplace_back(entry.last_write_time(error), file);
    }
  }
  // Oldest first: by the time in the name, which a rewrite keeps; files of other names by their time.
  std::ranges::sort(found, [](const auto& a, const auto& b) {
    // Numbers are compared, not text: (100, 2) comes before (100, 10), which a sort by name would
    // reverse. Files with a stamp come before all files without one.
    const auto stampA = StampOf(a.second), stampB = StampOf(b.second);
    if (stampA && stampB) return *stampA < *stampB;
    if (stampA || stampB) return stampA.has_value();
    return a.first < b.first;
  });
  for (auto& [time, file] : found) {
    // A file listed twice would be read, and its events sent, twice.
    if (!IsListed(file)) _cachedFiles.push_back(std::move(file));
  }
}

// The caller must hold `_lockObj`.
bool FileSystemEventCacher::IsListed(const fs::path& file) const {
  return std::ranges::find(_cachedFiles, file) != _cachedFiles.end();
}

void FileSystemEventCacher::SetCurrentEventCacheFilePath() {
  // CacheEvent and GetEvents call this while already holding the lock, which is why the mutex is
  // recursive.
  const std::lock_guard lock(_lockObj);
  ThrenviaLogs::Debug("Events file name updated", TAG);
  const int64_t seconds = Time::UtcNow().UnixSeconds();
  fs::path file = ROOT_DIR / fmt::format("events_{}.dat", seconds);
  std::error_code error;
  // Two files may start within one second: after "events_100.dat" comes "events_100_1.dat". The
  // current path is tested too, because it is neither listed nor on disk before its first event.
  for (int sequence = 1; IsListed(file) || file == _currentEventCacheFilePath || fs::exists(file, error);
       ++sequence) {
    file = ROOT_DIR / fmt::format("events_{}_{}.dat", seconds, sequence);
  }
  _currentEventCacheFilePath = std::move(file);
  _eventCountInFile = 0;
}

std::string FileSystemEventCacher::EncryptLine(const Json& event) const {
  return sdk::SecurityUtils::Encrypt(DumpJson(event), Hash);
}

Json FileSystemEventCacher::DecryptLine(std::string_view line) const {
  std::string problem;
  auto event = ParseJson(sdk::SecurityUtils::Decrypt(line, Hash), &problem);
  // Bad JSON and JSON of another kind both throw, so GetEventsFromFile can skip either with one
  // handler.
  if (!event) throw std::invalid_argument(problem);
  if (!event->is_object()) throw std::invalid_argument("The line is not an object");
  return std::move(*event);
}

void FileSystemEventCacher::CacheEvent(const Json& eventObj) {
  const std::lock_guard lock(_lockObj);
  // The level is tested first so that the event is not turned into text for a message nobody will
  // see.
  if (ThrenviaLogs::GetLogLevel() >= sdk::LogLevel::Debug) {
    ThrenviaLogs::Debug("Cache Event: " + DumpJson(eventObj), TAG);
  }
  IOUtils::AppendStringToFile(_currentEventCacheFilePath, EncryptLine(eventObj) + "\n");
  ++_eventCountInFile;
  // Listing waits for the first event; GetEvents thus never tries to read a current file that was
  // not yet begun.
  if (!IsListed(_currentEventCacheFilePath)) _cachedFiles.push_back(_currentEventCacheFilePath);
  // The test follows the increment: with the default of 10, the eleventh event makes the count 11
  // and closes the file.
  if (_eventCountInFile > _maxEventCountInFile) SetCurrentEventCacheFilePath();
}

std::vector<CachedBatch> FileSystemEventCacher::GetEvents() {
  std::vector<fs::path> files;
  {
    const std::lock_guard lock(_lockObj);
    // Moving to a new file before copying the list ensures that events cached from here on do not
    // go into a file about to be read.
    SetCurrentEventCacheFilePath();
    files = _cachedFiles;
  }
  // The listed files are all closed now, and only the send loop touches them, so they are read without
  // the lock.
  std::vector<CachedBatch> batches;
  for (const fs::path& file : files) {
    if (auto events = GetEventsFromFile(file)) {
      batches.push_back(std::make_shared<FileSystemCachedData>(file, std::move(*events)));
    }
  }
  return batches;
}

std::optional<std::vector<Json>> FileSystemEventCacher::GetEventsFromFile(const fs::path& file) {
  ThrenviaLogs::Debug("Found '" + file.filename().string() + "' File", TAG);
  std::string failure;
  std::optional<std::string> text = IOUtils::ReadAllFromFile(file, &failure);
  if (!text) {
    ThrenviaLogs::Warning("Error when reading file: " + failure + "! Removing file...", TAG);
    RemoveFile(file);
    return std::nullopt;
  }
  std::string_view content = *text;
  // The mark would otherwise be taken as part of the first encrypted line. A rewritten file has
  // none.
  if (content.starts_with(ByteOrderMark)) content.remove_prefix(ByteOrderMark.size());
  std::vector<Json> events;
  bool hasLines = false;
  while (!content.empty()) {
    // Without a final line break, find returns npos and the minimum makes the rest of the text the
    // last line. For "ab", `end` is 2 and the next step removes min(3, 2) = 2 characters.
    const size_t end = std::min(content.find('\n'), content.size());
    std::string_view line = content.substr(0, end);
    content.remove_prefix(std::min(end + 1, content.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    // Set before decrypting, to tell a blank file from one whose lines are all unreadable. The
    // latter gives a batch without events, which the tracker reports as failed, and that removes
    // the file.
    hasLines = true;
    try {
      events.push_back(DecryptLine(line));
    } catch (const std::exception& failure) {
      ThrenviaLogs::Warning(fmt::format("Error when reading event: {}! Skipping event...", failure.what()),
                            "GetEventsFromFile");
    }
  }
  if (!hasLines) {
    ThrenviaLogs::Warning("File is empty! Removing file...", TAG);
    RemoveFile(file);
    return std::nullopt;
  }
  return events;
}

void FileSystemEventCacher::OnTrackResult(bool success, const CachedBatch& cachedData,
                                          const std::optional<std::vector<Json>>& failedEvents) {
  // The cast gives null for a null batch as well as for one that did not come from a file; neither
  // has anything to update.
  const auto* batch = dynamic_cast<const IFileSystemCachedData*>(cachedData.get());
  if (!batch) return;
  // Only a failure that names its events keeps the file; one without a list removes it.
  if (!success && failedEvents) {
    UpdateFileWithEvents(batch->FileInfo, *failedEvents);
  } else {
    RemoveFile(batch->FileInfo);
  }
}

void FileSystemEventCacher::UpdateFileWithEvents(const fs::path& file, const std::vector<Json>& events) {
  ThrenviaLogs::Debug("UpdateFileWithEvents", TAG);
  std::string text;
  for (const Json& event : events) text += EncryptLine(event) + "\n";
  // Adds a blank line, which the reader skips. With no events the file holds only this, and the
  // next read removes it as empty.
  text += "\n";
  // Replaced whole, so that a crash leaves either all the old lines or exactly the new ones. A closed file
  // is only ever written by the send loop, so the lock is not needed for as long as the disk takes.
  try {
    WriteFileAtomically(file, text);
  } catch (const std::exception& failure) {
    ThrenviaLogs::Error(failure.what(), "UpdateFileWithEvents");
  }
}

void FileSystemEventCacher::RemoveFile(const fs::path& file) {
  const std::lock_guard lock(_lockObj);
  // The entry goes even if the deletion below fails; a file left on disk that way is listed again
  // at the next start.
  std::erase(_cachedFiles, file);
  std::error_code error;
  fs::remove(file, error);
}

int FileSystemEventCacher::MaxEventCountInFile() const {
  const std::lock_guard lock(_lockObj);
  return _maxEventCountInFile;
}

void FileSystemEventCacher::SetMaxEventCountInFile(int count) {
  const std::lock_guard lock(_lockObj);
  // Takes effect with the next event: lowering the limit to 3 with six events in the file closes
  // it after the seventh.
  _maxEventCountInFile = count;
}

fs::path FileSystemEventCacher::CurrentFile() const {
  const std::lock_guard lock(_lockObj);
  return _currentEventCacheFilePath;
}

std::vector<fs::path> FileSystemEventCacher::CachedFiles() const {
  // The getters return copies made under the lock, so callers can use them while other threads
  // change the originals.
  const std::lock_guard lock(_lockObj);
  return _cachedFiles;
}

}  // namespace vantorel::sdk::threnvia
