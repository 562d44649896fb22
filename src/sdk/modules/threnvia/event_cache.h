// The encrypted file cache of events. Each event is one line of a file under
// "<data folder>/ThrenviaCache/Events"; a file is one batch for the record stream (docs/formats.md).
//
// Threads: events are cached on the main thread while the send loop lists, reads, rewrites and removes
// files on a worker. The cacher's lock guards the current file, its count and the file list; a closed file
// is read outside that lock, so that caching never waits for a backlog to be decrypted.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Whole: the batches hold events by value.
#include <nlohmann/json.hpp>

#include "engine/io/json.h"

namespace vantorel::sdk::threnvia {

class ICachedData {
 public:
  virtual ~ICachedData() = default;
  std::vector<engine::Json> Events;
};

class IFileSystemCachedData : public ICachedData {
 public:
  std::filesystem::path FileInfo;
};

class FileSystemCachedData final : public IFileSystemCachedData {
 public:
  FileSystemCachedData(std::filesystem::path fileInfo, std::vector<engine::Json> events) {
    FileInfo = std::move(fileInfo);
    Events = std::move(events);
  }
};

using CachedBatch = std::shared_ptr<ICachedData>;

class IEventCacher {
 public:
  virtual ~IEventCacher() = default;
  virtual void CacheEvent(const engine::Json& eventObj) = 0;
  virtual std::vector<CachedBatch> GetEvents() = 0;
  // Without `failedEvents` a failure removes the file, as a success does.
  virtual void OnTrackResult(bool success, const CachedBatch& cachedData,
                             const std::optional<std::vector<engine::Json>>& failedEvents) = 0;
};

// Whole-file appends and reads, serialised across the process.
class IOUtils {
 public:
  static std::mutex& ReadWriteLocker();
  // An empty text writes nothing. A file that this creates starts with the UTF-8 byte-order mark, and a
  // file whose last line is unfinished gets its line break first. Returns false, after logging the system's
  // reason, when the disk refused; the file is then cut back to its former length, where the system allows
  // it.
  static bool AppendStringToFile(const std::filesystem::path& path, std::string_view text);
  // None for a missing or unreadable file, and then `failure`, when given, says why.
  static std::optional<std::string> ReadAllFromFile(const std::filesystem::path& path,
                                                    std::string* failure = nullptr);
};

class FileSystemEventCacher final : public IEventCacher {
 public:
  static constexpr int DefaultMaxEventCountInFile = 10;

  // Creates the folder and lists the files that earlier runs left. `hash` is the cache's pass phrase.
  FileSystemEventCacher(const std::filesystem::path& persistentDataFolder, std::string hash);

  void CacheEvent(const engine::Json& eventObj) override;
  // Closes the current file, then reads every listed file, oldest first.
  std::vector<CachedBatch> GetEvents() override;
  void OnTrackResult(bool success, const CachedBatch& cachedData,
                     const std::optional<std::vector<engine::Json>>& failedEvents) override;

  // A file is closed after its (max + 1)-th event.
  int MaxEventCountInFile() const;
  void SetMaxEventCountInFile(int count);

  const std::filesystem::path& RootDir() const { return ROOT_DIR; }
  std::filesystem::path CurrentFile() const;
  std::vector<std::filesystem::path> CachedFiles() const;

  // One line of a file, and back. Decrypt throws for a line that is not an encrypted JSON object.
  std::string EncryptLine(const engine::Json& event) const;
  engine::Json DecryptLine(std::string_view line) const;

 private:
  void FetchCachedFiles();
  void SetCurrentEventCacheFilePath();
  std::optional<std::vector<engine::Json>> GetEventsFromFile(const std::filesystem::path& file);
  void UpdateFileWithEvents(const std::filesystem::path& file, const std::vector<engine::Json>& events);
  void RemoveFile(const std::filesystem::path& file);
  bool IsListed(const std::filesystem::path& file) const;

  const std::string TAG = "FileSystemEventCacher";
  const std::filesystem::path ROOT_DIR;
  const std::string Hash;
  std::filesystem::path _currentEventCacheFilePath;
  int _eventCountInFile = 0;
  int _maxEventCountInFile = DefaultMaxEventCountInFile;
  mutable std::recursive_mutex _lockObj;
  std::vector<std::filesystem::path> _cachedFiles;
};

// What the client and the tracker talk to.
class EventCacherManager {
 public:
  explicit EventCacherManager(std::shared_ptr<IEventCacher> eventCacher)
      : _eventCacher(std::move(eventCacher)) {}

  void CacheEvent(const engine::Json& eventObj) { _eventCacher->CacheEvent(eventObj); }
  std::vector<CachedBatch> GetEvents() { return _eventCacher->GetEvents(); }
  void OnTrackResult(bool success, const CachedBatch& cachedData,
                     const std::optional<std::vector<engine::Json>>& failedEvents) {
    _eventCacher->OnTrackResult(success, cachedData, failedEvents);
  }

 private:
  std::shared_ptr<IEventCacher> _eventCacher;
};

}  // namespace vantorel::sdk::threnvia
