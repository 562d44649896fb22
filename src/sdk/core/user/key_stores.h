// The two places outside the save system where the user's identity is kept. Main thread only; a failure of
// the phone reaches the caller.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

namespace vantorel::sdk {

// The keychain of iOS. Elsewhere it keeps nothing.
class KeychainStorageController {
 public:
  static void SaveKey(const std::string& key, const std::string& value);
  // Empty when there is none.
  static std::string LoadKey(const std::string& key);
  static void DeleteKey(const std::string& key);
};

class ExceededMaxLenghtException : public std::length_error {
 public:
  using std::length_error::length_error;
};

// Values that the phone backs up, when the app has a backend module; otherwise they are preferences. A key
// of more than 16 characters throws ExceededMaxLenghtException.
class CloudKeyValueStorageController {
 public:
  static void Initialize(bool hasBackendModule, bool debugLogs);

  static void SetString(const std::string& key, const std::string& value);
  static void SetLong(const std::string& key, int64_t value);
  static void SetFloat(const std::string& key, float value);
  static void SetBool(const std::string& key, bool value);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static int64_t GetLong(const std::string& key, int64_t fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static bool GetBool(const std::string& key, bool fallback = false);

  // Among the preferences, these two know only the keys that this launch has used.
  static std::map<std::string, std::string> GetAll();
  static void RemoveAll();
  static void Remove(const std::string& key);

  // Asks for a backup, or writes the preferences to the disk.
  static void Sync();
};

}  // namespace vantorel::sdk
