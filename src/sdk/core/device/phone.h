// The phone's own facilities, as ports. Main thread only. A call may throw PhoneError.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/future.h"

namespace vantorel::sdk {

// A failure on the phone's side of a port.
class PhoneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class RuntimePlatform { Android, IOS, Editor };

struct AdvertisingIdInfo {
  std::string id;
  bool limitAdTracking = true;
};

struct DiskSpace {
  int availableMegabytes = 0;
  int totalMegabytes = 0;
};

// What the phone says about itself, its owner's choices and the running app.
class DevicePort {
 public:
  virtual ~DevicePort() = default;

  virtual RuntimePlatform Platform() = 0;
  virtual std::string PackageName() = 0;
  // Such as "Voravelle" and "1.0.0".
  virtual std::string ProductName() = 0;
  virtual std::string AppVersion() = 0;
  virtual int ApiLevel() = 0;
  virtual std::string Manufacturer() = 0;
  virtual std::string Model() = 0;
  // Such as "DE" and "de"; empty when the locale has none.
  virtual std::string LocaleCountry() = 0;
  virtual std::string LocaleLanguage() = 0;

  // The package that installed the app, from API level 30 on: none when the phone has no record of the
  // install, empty when the record names nobody.
  virtual std::optional<std::string> InstallSource() = 0;
  // The same below API level 30.
  virtual std::string InstallerPackageName() = 0;

  // These two give none when the phone lacks the service.
  virtual std::optional<AdvertisingIdInfo> GetAdvertisingIdInfo() = 0;
  virtual std::optional<bool> AreNotificationsEnabled() = 0;

  // The media volume, from 0 to 1.
  virtual float GetVolumeLevel() = 0;
  virtual DiskSpace GetDiskSpace() = 0;
};

// Texts that outlast a reinstall of the app.
class KeyStorePort {
 public:
  virtual ~KeyStorePort() = default;

  virtual void Write(const std::string& key, const std::string& value) = 0;
  virtual std::optional<std::string> Read(const std::string& key) = 0;
  virtual std::map<std::string, std::string> ReadAll() = 0;
  virtual void Remove(const std::string& key) = 0;
};

// A key store that the phone copies to its owner's cloud account.
class BackupStorePort : public KeyStorePort {
 public:
  virtual void RequestBackup() = 0;
};

struct ReviewResult {
  // The name of the store's error code; empty on success.
  std::string error;
  // What a successful request hands on to the launch.
  std::string ticket;
};

// The store's rating dialog. Nothing tells whether it appeared, or what the player did.
class ReviewPort {
 public:
  virtual ~ReviewPort() = default;

  virtual engine::Future<ReviewResult> RequestReviewFlow() = 0;
  virtual engine::Future<ReviewResult> LaunchReviewFlow(const std::string& ticket) = 0;
};

// The phone that the program runs on. Whoever starts the SDK makes one first and keeps it for longer. When
// there are several, the newest counts.
class Phone {
 public:
  virtual ~Phone();
  Phone(const Phone&) = delete;
  Phone& operator=(const Phone&) = delete;

  // Throws when there is none.
  static Phone& Current();

  virtual DevicePort& Device() = 0;
  // Only iOS has one.
  virtual KeyStorePort& Keychain() = 0;
  virtual BackupStorePort& BackupStore() = 0;
  virtual ReviewPort& Review() = 0;

 protected:
  Phone();
};

}  // namespace vantorel::sdk
