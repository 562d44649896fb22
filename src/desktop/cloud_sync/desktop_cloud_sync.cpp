#include "desktop/cloud_sync/desktop_cloud_sync.h"

#include <nlohmann/json.hpp>

#include "desktop/next_frame.h"
#include "engine/io/network.h"

namespace vantorel::desktop {

using namespace engine;
using namespace sdk;

namespace {

constexpr std::string_view Service = "cloud_sync";

}  // namespace

class DesktopCloudSync::Store final : public SyncedStore, public Tracked {
 public:
  Store(DesktopCloudSync& owner, SyncedStoreConfig config)
      : _owner(owner), _config(std::move(config)), _records(owner._files[_config.file]) {}

  std::optional<SavePref> Find(const std::string& id) override {
    return _records.contains(id) ? std::optional(_records.at(id)) : std::nullopt;
  }

  void Put(const SavePref& record) override {
    _owner._journal.Record(Service, "Put", record.ID);
    _records[record.ID] = _toUpload[record.ID] = record;
  }

  void StartSession() override { SetRunning("StartSession", true); }
  void StopSession() override { SetRunning("StopSession", false); }
  Future<> WaitForUpload() override { return Transfer("WaitForUpload", &Store::Upload); }
  Future<> WaitForDownload() override { return Transfer("WaitForDownload", &Store::Download); }

 private:
  void SetRunning(std::string_view call, bool running) {
    _owner._journal.Record(Service, call);
    _running = running;
  }

  Future<> Transfer(std::string_view call, void (Store::*transfer)()) {
    _owner._journal.Record(Service, call);
    if (!_running || _owner.stalls || !Network::IsReachable()) return {};
    return AnswerNextFrame([store = Handle<Store>(this), transfer] { (*store.*transfer)(); });
  }

  void Upload() {
    for (const auto& [id, record] : std::exchange(_toUpload, {})) _owner._cloud[id] = record;
  }

  void Download() {
    for (const auto& [id, record] : std::exchange(_owner._toDownload, {})) {
      _records[id] = record;
      _config.onChangedFromCloud(record);
    }
  }

  DesktopCloudSync& _owner;
  SyncedStoreConfig _config;
  Records& _records;
  Records _toUpload;
  bool _running = true;
};

Future<> DesktopCloudSync::LogIn(const std::string& appId, const std::string& jwt) {
  _journal.Record(Service, "LogIn", appId);
  return AnswerNextFrame([this, hasToken = !jwt.empty()] {
    _hasUser = hasToken && !refusesLogIn && Network::IsReachable();
    if (!_hasUser) throw std::runtime_error("The log-in failed.");
  });
}

Future<std::unique_ptr<SyncedStore>> DesktopCloudSync::OpenStore(SyncedStoreConfig config) {
  _journal.Record(Service, "OpenStore", config.file.filename().string());
  return AnswerNextFrame([this, config]() -> std::unique_ptr<SyncedStore> {
    if (!_hasUser) throw std::runtime_error("Nobody is logged in.");
    return std::make_unique<Store>(*this, config);
  });
}

void DesktopCloudSync::ChangeInCloud(const SavePref& record) {
  _cloud[record.ID] = _toDownload[record.ID] = record;
}

}  // namespace vantorel::desktop
