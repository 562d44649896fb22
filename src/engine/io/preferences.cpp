/*
 * Keeps the values in memory under a mutex and writes them out as whole snapshots on a worker.
 * Setters only change the map and raise _changed; EndFrame, once the delay is over, has QueueWrite
 * copy the map into _queued, and WriteQueued takes that copy and writes it without holding the
 * lock. A failed write raises _changed again, so a later EndFrame retries with whatever the map
 * then holds.
 */
#include "engine/io/preferences.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace vantorel::engine {
namespace {

constexpr double SecondsBetweenSaves = 0.5;

Preferences* current = nullptr;

Preferences::Values Decode(std::string_view text) {
  const std::optional<Json> json = ParseJson(text);
  if (!json || !json->is_object()) throw std::runtime_error("it is not a JSON object");
  Preferences::Values values;
  for (const auto& [key, value] : json->items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_float() && std::isfinite(value.get<float>())) {
      values[key] = value.get<float>();
    } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
      // An integer outside int's range no longer equals its double after conversion: 3000000000
      // becomes -1294967296, and the whole file is refused.
      values[key] = value.get<int>();
    } else {
      throw std::runtime_error(fmt::format("the value of \"{}\" is of no known type", key));
    }
  }
  return values;
}

// Number types survive the round trip: a float 2 is written as 2.0, which Decode reads back as a
// float and not an int.
std::string Encode(const Preferences::Values& values) {
  Json json = Json::object();
  for (const auto& entry : values)
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  return DumpJson(json, 1) + '\n';
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& folder) : _file(folder / FileName) {
  Load();
  current = this;
}

Preferences::~Preferences() {
  // A write that is under way may still fail, and is then tried once more.
  _worker.WaitUntilIdle();
  // Picks up both a failed write and changes made since the last frame; with neither, _changed is
  // false and nothing is queued.
  QueueWrite();
  _worker.WaitUntilIdle();
  current = nullptr;
}

Preferences& Preferences::Current() {
  if (!current) throw std::logic_error("There is no preference store.");
  return *current;
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) {
  Preferences& store = Current();
  const std::lock_guard lock(store._mutex);
  const auto entry = store._values.find(key);
  // The stored type must match exactly: after SetInt of 3, GetFloat with fallback 1 gives 1.
  const T* value = entry == store._values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

void Preferences::Set(std::string_view key, Value value) {
  Preferences& store = Current();
  const std::lock_guard lock(store._mutex);
  // A new entry starts as the int 0, so comparing values alone would miss a new key that is set to
  // 0; `added` covers that. Setting an equal value again causes no write.
  const auto [entry, added] = store._values.try_emplace(std::string(key));
  store._changed |= added || entry->second != value;
  entry->second = std::move(value);
}

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

bool Preferences::HasKey(std::string_view key) {
  const std::lock_guard lock(Current()._mutex);
  return Current()._values.contains(key);
}

Preferences::Values Preferences::All() {
  const std::lock_guard lock(Current()._mutex);
  return Current()._values;
}

bool Preferences::FoundDamaged() { return Current()._foundDamaged; }

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

// JSON has no NaN or infinity: they would be written as null, which Decode refuses along with the
// rest of the file.
void Preferences::SetFloat(std::string_view key, float value) { Set(key, std::isfinite(value) ? value : 0); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
  Preferences& store = Current();
  const std::lock_guard lock(store._mutex);
  store._changed |= store._values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
  Preferences& store = Current();
  const std::lock_guard lock(store._mutex);
  store._values.clear();
  store._changed = true;
}

void Preferences::Save() {
  const std::lock_guard lock(Current()._mutex);
  // Writes nothing itself; it only ends the delay that EndFrame checks, and EndFrame still needs
  // _changed.
  Current()._nextSaveTime = 0;
}

void Preferences::EndFrame(bool skipDelay) {
  if (!current) return;
  {
    const std::lock_guard lock(current->_mutex);
    if (!current->_changed || (!skipDelay && Time::UnscaledTime() < current->_nextSaveTime)) return;
    // A write queued at 10.0 holds back the next until 10.5, while a change after a quiet spell
    // goes out at the end of its own frame.
    current->_nextSaveTime = Time::UnscaledTime() + SecondsBetweenSaves;
  }
  // Called after the block has released the mutex, because QueueWrite locks it again and
  // std::mutex is not recursive.
  current->QueueWrite();
}

void Preferences::SaveAndWait() {
  if (!current) return;
  current->QueueWrite();
  current->_worker.WaitUntilIdle();
}

void Preferences::Load() {
  try {
    if (const auto text = ReadFile(_file)) {
      // Assigned only once the whole text has decoded, so one bad entry leaves the store empty and
      // not half filled.
      _values = Decode(*text);
    } else {
      // A launch that set the file aside and ended before it wrote a new one leaves only the damaged copy.
      std::error_code ignored;
      _foundDamaged = std::filesystem::exists(_file.string() + ".damaged", ignored);
    }
  } catch (const std::exception& exception) {
    _foundDamaged = true;
    _mayWrite = SetAside(_file, exception.what());
  }
}

void Preferences::QueueWrite() {
  const std::lock_guard lock(_mutex);
  if (!std::exchange(_changed, false) || !_mayWrite) return;
  // A waiting snapshot already has a job, which will take the newer one instead. The lock is held
  // until _queued is set, so a job that starts at once still finds it filled.
  if (!_queued) _worker.Post([this] { WriteQueued(); });
  _queued = _values;
}

void Preferences::WriteQueued() {
  std::unique_lock lock(_mutex);
  // Emptying _queued makes the next QueueWrite post a new job, even while this one is still
  // writing.
  const Values values = *std::exchange(_queued, std::nullopt);
  lock.unlock();
  try {
    WriteFileAtomically(_file, Encode(values));
    _failing = false;
  } catch (const std::exception& exception) {
    // Said once, and tried again for as long as it takes.
    if (!std::exchange(_failing, true)) Log::Error("Progress is not being saved. {}.", exception.what());
    lock.lock();
    _changed = true;
  }
}

}  // namespace vantorel::engine
