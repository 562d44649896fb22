/*
 * Keeps small text values in the iOS keychain or in a key-value store. The key-value calls go to
 * the phone's backup store or to the preferences, as Initialize chose, and that choice lives in
 * the game's CloudState. Numbers and flags are stored as text and parsed when read, so the typed
 * methods all end in GetString or SetString.
 */
#include "sdk/core/user/key_stores.h"

#include <set>

#include "engine/core/strings.h"
#include "engine/io/preferences.h"
#include "engine/scene/runtime.h"
#include "sdk/core/device/device_utils.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

// Shares the preferences with the game, whose keys it must neither list nor remove.
class PreferencesStore final : public BackupStorePort {
 public:
  void Write(const std::string& key, const std::string& value) override {
    _keys.insert(key);
    Preferences::SetString(key, value);
  }

  std::optional<std::string> Read(const std::string& key) override {
    if (!Preferences::HasKey(key)) return std::nullopt;
    // The set lives in memory only, so a key saved in an earlier run is listed by ReadAll once it
    // has been read or written in this one.
    _keys.insert(key);
    return Preferences::GetString(key);
  }

  std::map<std::string, std::string> ReadAll() override {
    std::map<std::string, std::string> values;
    for (const std::string& key : _keys) {
      // Remove leaves the key in the set, so this check is what keeps a removed key out of the
      // result.
      if (Preferences::HasKey(key)) values[key] = Preferences::GetString(key);
    }
    return values;
  }

  void Remove(const std::string& key) override { Preferences::DeleteKey(key); }

  // The save stores are named after the id, so it must be on the disk before they are.
  void RequestBackup() override { Preferences::SaveAndWait(); }

 private:
  std::set<std::string> _keys;
};

struct CloudState : SceneService {
  bool usesBackupStore = false;
  bool debugLogs = false;
  PreferencesStore preferences;
};

CloudState& State() { return Runtime::Current().Game().Service<CloudState>(); }

BackupStorePort& Store() {
  // Chosen anew on each call: the preferences until Initialize says otherwise. Changing the choice
  // does not move values already written.
  return State().usesBackupStore ? Phone::Current().BackupStore() : State().preferences;
}

BackupStorePort& StoreFor(const std::string& key, std::string_view operation) {
  // A key of 16 characters passes and one of 17 throws. This runs before the store is reached, and
  // reads and removals can throw just as writes can.
  if (CharacterCount(key) > 16) {
    const std::string message = "Given key" + key + " lenght is bigger than maximum lenght 16.";
    SDKLog::Error({"{}", "IsValidKey"}, message);
    throw ExceededMaxLenghtException(message);
  }
  if (State().debugLogs) SDKLog::Write(LogLevel::Debug, "Cloud storage key : " + key, operation);
  return Store();
}

}  // namespace

void KeychainStorageController::SaveKey(const std::string& key, const std::string& value) {
  // On other platforms this does nothing and reports nothing.
  if (DeviceUtils::IsIOS()) Phone::Current().Keychain().Write(key, value);
}

std::string KeychainStorageController::LoadKey(const std::string& key) {
  // A missing key, a stored empty text and a platform other than iOS all give "", so a caller
  // cannot tell them apart.
  return DeviceUtils::IsIOS() ? Phone::Current().Keychain().Read(key).value_or("") : "";
}

void KeychainStorageController::DeleteKey(const std::string& key) {
  if (DeviceUtils::IsIOS()) Phone::Current().Keychain().Remove(key);
}

void CloudKeyValueStorageController::Initialize(bool hasBackendModule, bool debugLogs) {
  State().usesBackupStore = hasBackendModule;
  State().debugLogs = debugLogs;
}

void CloudKeyValueStorageController::SetString(const std::string& key, const std::string& value) {
  StoreFor(key, "Set").Write(key, value);
}

void CloudKeyValueStorageController::SetLong(const std::string& key, int64_t value) {
  SetString(key, std::to_string(value));
}

void CloudKeyValueStorageController::SetFloat(const std::string& key, float value) {
  // fmt writes the shortest text that reads back as the same float, so 0.1f is stored as "0.1".
  SetString(key, fmt::format("{}", value));
}

// Stored as "1" or "0", which GetBool reads back as a number.
void CloudKeyValueStorageController::SetBool(const std::string& key, bool value) { SetLong(key, value); }

std::string CloudKeyValueStorageController::GetString(const std::string& key, const std::string& fallback) {
  return StoreFor(key, "Get").Read(key).value_or(fallback);
}

int64_t CloudKeyValueStorageController::GetLong(const std::string& key, int64_t fallback) {
  // Stored text that is not a number gives the fallback, not an error.
  return ParseInt64(GetString(key)).value_or(fallback);
}

float CloudKeyValueStorageController::GetFloat(const std::string& key, float fallback) {
  return ParseFloat(GetString(key)).value_or(fallback);
}

bool CloudKeyValueStorageController::GetBool(const std::string& key, bool fallback) {
  // The fallback passes through GetLong as 1 or 0, and any stored number other than 0 reads as
  // true.
  return GetLong(key, fallback) != 0;
}

std::map<std::string, std::string> CloudKeyValueStorageController::GetAll() { return Store().ReadAll(); }

void CloudKeyValueStorageController::RemoveAll() {
  // GetAll returns its own map, so removing entries does not disturb the loop. Store is used
  // directly, without the length check, so a long key cannot stop the removal halfway. With the
  // preferences, this reaches only the keys that ReadAll lists, which leaves the game's own keys
  // alone.
  for (const auto& entry : GetAll()) Store().Remove(entry.first);
}

void CloudKeyValueStorageController::Remove(const std::string& key) { StoreFor(key, "Remove").Remove(key); }

void CloudKeyValueStorageController::Sync() { Store().RequestBackup(); }

}  // namespace vantorel::sdk
