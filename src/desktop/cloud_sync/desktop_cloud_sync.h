// The stand-in for the service that keeps the synced saves. Its cloud and its store files are only in
// memory, and last for as long as it lives. Main thread only.
#pragma once

#include <map>
#include <vector>

#include "desktop/journal.h"
#include "sdk/core/save/sync_service.h"

namespace vantorel::desktop {

class DesktopCloudSync final : public sdk::SyncService {
 public:
  using Records = std::map<std::string, sdk::SavePref>;

  explicit DesktopCloudSync(Journal& journal) : _journal(journal) {}

  engine::Future<> LogIn(const std::string& appId, const std::string& jwt) override;
  bool HasCurrentUser() override { return _hasUser; }
  bool StoreExists(const std::filesystem::path& file) override { return _files.contains(file); }
  engine::Future<std::unique_ptr<sdk::SyncedStore>> OpenStore(sdk::SyncedStoreConfig config) override;

  // Changes a record as another of the user's devices would; the next download brings it.
  void ChangeInCloud(const sdk::SavePref& record);
  const Records& Cloud() const { return _cloud; }

  bool refusesLogIn = false;
  // Uploads and downloads never end. They do not while the network is down either.
  bool stalls = false;

 private:
  class Store;

  Journal& _journal;
  bool _hasUser = false;
  std::map<std::filesystem::path, Records> _files;
  Records _cloud;
  Records _toDownload;
};

}  // namespace vantorel::desktop
