// The second copy of the synced save classes, in the cloud: logging in, restoring, and sessions that run in
// bursts so as to spare the battery. Main thread only.
#pragma once

#include <map>

#include "engine/scene/component.h"
#include "sdk/core/save/save_book.h"
#include "sdk/core/save/sync_service.h"

namespace vantorel::sdk {

class SyncedCopy {
 public:
  // `host` runs the routines, and must stop them before this is destroyed.
  SyncedCopy(engine::Component& host, SaveBook& book, const SaveOptions& options);
  ~SyncedCopy();

  // Logs in, calls `afterLogIn`, and opens the synced stores. Takes the place of an earlier attempt.
  void Connect(std::string token, std::function<void()> afterLogIn);
  void CloseStores();

  // Does nothing until the class's store is open.
  void Write(const SaveType& type, const PrefDictionary& texts);

  void Update();
  void ForceBurst() { _forceStart = true; }
  void ReadRemoteConfig();

 private:
  engine::Routine Connecting(std::string token, std::function<void()> afterLogIn);
  engine::Routine LogIn(std::string token);
  engine::Routine Open(std::filesystem::path file, SaveTypes types);
  void Restore(const SaveType& type, const SavePref& record);
  void OnChangedFromCloud(const SavePref& record);

  engine::Routine Burst();
  // False when a forced start has cut the wait short.
  engine::Task<bool> WaitForAll(std::string taskName, engine::Future<> (SyncedStore::*wait)());

  engine::Component& _host;
  SaveBook& _book;
  const SaveOptions& _options;
  SyncService& _service;
  std::map<std::filesystem::path, std::unique_ptr<SyncedStore>> _stores;
  engine::RoutineHandle _connecting;
  std::string _openingStore;

  engine::RoutineHandle _burst;
  float _totalStartCooldown = 60;
  float _stopWaitTime = 60;
  float _startTimer = 0;
  bool _startRequested = false;
  bool _forceStart = false;
};

}  // namespace vantorel::sdk
