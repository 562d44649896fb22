// The port of the cloud service that keeps a second copy of the synced save classes. Main thread only;
// handlers are called there too.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/future.h"
#include "sdk/core/save/save_pref.h"

namespace vantorel::sdk {

// An encrypted file of records, which exchanges changes with the cloud while its session runs.
class SyncedStore {
 public:
  virtual ~SyncedStore() = default;

  virtual std::optional<SavePref> Find(const std::string& id) = 0;
  virtual void Put(const SavePref& record) = 0;

  virtual void StartSession() = 0;
  virtual void StopSession() = 0;
  virtual engine::Future<> WaitForUpload() = 0;
  virtual engine::Future<> WaitForDownload() = 0;
};

// The handlers are not called once the store has been destroyed.
struct SyncedStoreConfig {
  std::filesystem::path file;
  std::string encryptionKey;
  std::function<void(const SavePref&)> onChangedFromCloud;
  // Each step by which the service resets the file, recovering unsynced changes or else discarding them.
  std::function<void(const std::string& step)> onClientReset;
  std::function<void(int code, const std::string& message)> onSessionError;
};

class SyncService {
 public:
  virtual ~SyncService() = default;

  // A future of this port throws when the service has refused, or cannot be reached.
  virtual engine::Future<> LogIn(const std::string& appId, const std::string& jwt) = 0;
  virtual bool HasCurrentUser() = 0;

  virtual bool StoreExists(const std::filesystem::path& file) = 0;
  // Subscribed to all of the current user's records, and with its session running.
  virtual engine::Future<std::unique_ptr<SyncedStore>> OpenStore(SyncedStoreConfig config) = 0;
};

}  // namespace vantorel::sdk
