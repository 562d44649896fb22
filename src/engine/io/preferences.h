// The key-value store that holds the player's progress. The program keeps one for as long as it runs, and
// everyone reaches it through the static operations, from any thread.
//
// It is only ever saved between frames, so what one frame wrote is on the disk together or not at all. That
// happens on a worker within a second, when the game is paused, and when the store is destroyed.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/worker.h"

namespace vantorel::engine {

class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  static constexpr const char* FileName = "preferences.json";

  // Reads the store in that folder. A file that cannot be read is set aside, and the store starts empty.
  explicit Preferences(const std::filesystem::path& folder);
  ~Preferences();

  // A key that is absent, or holds another type, gives the fallback.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static bool HasKey(std::string_view key);
  static Values All();
  // Whether this launch found a file that it could not read, or no file but one that was set aside. What
  // the file held is lost to this launch, which is not the same as never having had it.
  static bool FoundDamaged();

  static void SetInt(std::string_view key, int value);
  // What is not a finite number is stored as 0.
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Has the changes saved at the end of this frame, without the usual short delay.
  static void Save();

  // For the runtime, between frames; they do nothing while there is no store.
  static void EndFrame(bool skipDelay);
  static void SaveAndWait();

 private:
  static Preferences& Current();
  template <class T>
  static T Get(std::string_view key, T fallback);
  static void Set(std::string_view key, Value value);

  void Load();
  void QueueWrite();
  void WriteQueued();

  std::filesystem::path _file;
  bool _foundDamaged = false;
  // False when a file that could not be read is still in the way.
  bool _mayWrite = true;

  std::mutex _mutex;
  Values _values;
  bool _changed = false;
  double _nextSaveTime = 0;
  // The newest state that the worker has not taken yet; a slow disk skips the older ones.
  std::optional<Values> _queued;
  bool _failing = false;

  Worker _worker;
};

}  // namespace vantorel::engine
