/*
 * Keeps cloud stores in step with the book. Connect starts a routine that logs in, retries while
 * the service has no user, then opens one store per file and either restores classes from it or
 * fills it from the book. After that, Write puts changed values into the open stores and requests
 * a session. Update starts a burst when one is forced, or when one is requested and the cooldown
 * has passed; the burst runs the sessions until the transfers finish or time out. Update has to be
 * called regularly, since it drives the timer.
 */
#include "sdk/core/save/synced_copy.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/waits.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/core/save/save_system_remote_config.h"

namespace vantorel::sdk {

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Counted after the first log-in: with no user ever present there are seven log-ins and six waits
// of 60 seconds before Connecting gives up.
constexpr int MaxLogInRetries = 6;
constexpr double LogInRetrySeconds = 60;
// Keeps the phones of all players from syncing at the same moment.
constexpr float CooldownSpread = 30;

}  // namespace

SyncedCopy::SyncedCopy(Component& host, SaveBook& book, const SaveOptions& options)
    : _host(host), _book(book), _options(options), _service(*options.syncService) {}

SyncedCopy::~SyncedCopy() {
  // The name is set only around the wait for OpenStore, so one that is left means the routine was
  // stopped there.
  if (!_openingStore.empty())
    SDKLog::Warning({"Opening was canceled. Store : {}", "CreateSyncedStore"}, _openingStore);
}

void SyncedCopy::Connect(std::string token, std::function<void()> afterLogIn) {
  _connecting.Stop();
  _connecting = _host.StartRoutine(Connecting(std::move(token), std::move(afterLogIn)));
}

void SyncedCopy::CloseStores() { _stores.clear(); }

Routine SyncedCopy::Connecting(std::string token, std::function<void()> afterLogIn) {
  co_await LogIn(token);
  // Runs after a failed log-in too, since LogIn logs the exception and returns normally.
  afterLogIn();

  for (int attempt = 1; !_service.HasCurrentUser(); ++attempt) {
    if (attempt > MaxLogInRetries) {
      SDKLog::Error({"Could not log in to the sync application; giving up.", "CreateSyncedStore"});
      co_return;
    }
    SDKLog::Error({"The sync application has no user. Attempt : {}", "CreateSyncedStore"}, attempt);
    co_await LogIn(token);
    co_await WaitForRealSeconds(LogInRetrySeconds);
  }

  // Classes whose synced records share a file are grouped, so that each file is opened once.
  // Classes without synced fields are left out.
  std::map<fs::path, SaveTypes> groups;
  for (const SaveType* type : _book.Types()) {
    if (_book.Find(*type)->Texts(SaveFieldType::Synced).empty()) continue;
    groups[_book.StoreFile(type->definition, SaveFieldType::Synced)].push_back(type);
  }
  for (const auto& group : groups) {
    // Asked anew for each file, because the book may have been closed while the previous opening
    // was awaited. A store that an earlier attempt opened is kept.
    if (_book.IsOpen() && !_stores.contains(group.first)) co_await Open(group.first, group.second);
  }
}

Routine SyncedCopy::LogIn(std::string token) {
  try {
    const auto loggingIn = _service.LogIn(_options.syncAppId, token);
    co_await loggingIn;
    SDKLog::Info({"Logged in to the sync application.", "LogIn"});
  } catch (const std::exception& error) {
    SDKLog::Error({"{}", "LogIn"}, error.what());
  }
}

Routine SyncedCopy::Open(fs::path file, SaveTypes types) {
  SyncedStoreConfig config{file, _options.encryptionKey};
  config.onChangedFromCloud = [this](const SavePref& record) { OnChangedFromCloud(record); };
  config.onClientReset = [](const std::string& step) {
    SDKLog::Warning({"Client reset : {}", "ClientReset"}, step);
  };
  config.onSessionError = [](int code, const std::string& message) {
    SDKLog::Error({"Error code : {} - Message : {}", "SessionError"}, code, message);
  };

  // Must be asked before the opening, after which the file would exist in either case.
  const bool existed = _service.StoreExists(file);
  _openingStore = file.stem();
  try {
    const auto opening = _service.OpenStore(std::move(config));
    auto opened = co_await opening;
    _stores[file] = std::move(opened);
  } catch (const std::exception& error) {
    SDKLog::Error({"{}", "CreateSyncedStore"}, error.what());
  }
  _openingStore.clear();
  // The failure has been logged; returning here lets Connecting go on to the next file.
  if (!_stores.contains(file)) co_return;

  if (existed) _book.StartRestore();
  for (const SaveType* type : types) {
    Guarded("a restore", [&] {
      const auto record = _stores.at(file)->Find(_book.RecordId(type->definition, SaveFieldType::Synced));
      // Stored values win only in a file that was there before. In a new file, or without a
      // record, the book's values are written instead.
      if (existed && record) return Restore(*type, *record);
      Write(*type, _book.Find(*type)->Texts(SaveFieldType::Synced));
    });
  }
  if (existed) _book.FinishRestore();
  // The session runs since the opening, and a burst is what ends it.
  ForceBurst();
}

void SyncedCopy::Restore(const SaveType& type, const SavePref& record) {
  const SaveBook::Entry& entry = *_book.Find(type);
  entry.Assign(record.PrefDictionary);
  _book.Write(entry, entry.Texts(SaveFieldType::Local), false);
  if (!type.onRestored) return;
  type.onRestored(entry.values.get());
  SDKLog::Info({"Invoked OnRestored method at {}", "Restore"}, type.definition.name);
}

void SyncedCopy::OnChangedFromCloud(const SavePref& record) {
  // The record carries no class, so the class is found by comparing record IDs.
  for (const SaveType* type : _book.Types()) {
    if (_book.RecordId(type->definition, SaveFieldType::Synced) == record.ID) Restore(*type, record);
  }
}

void SyncedCopy::Write(const SaveType& type, const PrefDictionary& texts) {
  if (_stores.empty() || texts.empty()) return;
  const auto store = _stores.find(_book.StoreFile(type.definition, SaveFieldType::Synced));
  if (store == _stores.end()) return;
  try {
    const std::string id = _book.RecordId(type.definition, SaveFieldType::Synced);
    const auto stored = store->second->Find(id);
    // Starts from the stored record so that keys missing from the texts survive: a=1, b=2 with a
    // new b=3 gives a=1, b=3.
    SavePref record = stored.value_or(SavePref{id, _book.UserId()});
    for (const auto& [key, text] : texts) record.PrefDictionary[key] = text;
    // An unchanged record is neither put nor allowed to request a session.
    if (record == stored) return;
    store->second->Put(record);
    _startRequested = true;
  } catch (const std::exception& error) {
    SDKLog::Error({"{}", "WriteFieldsToSavePref"}, error.what());
  }
}

void SyncedCopy::ReadRemoteConfig() {
  const float cooldown = SaveSystemRemoteConfig::SyncSessionStartCooldown;
  // With the default cooldown of 60 this draws a value between 60 and 90 seconds.
  _totalStartCooldown = Random::Range(cooldown, cooldown + CooldownSpread);
  _stopWaitTime = SaveSystemRemoteConfig::SyncSessionStopWaitTime;
}

void SyncedCopy::Update() {
  // The timer stands still during a burst, so the cooldown in effect counts from the burst's end.
  if (_burst.IsRunning()) return;
  _startTimer += Time::UnscaledDeltaTime();
  if (_forceStart || (_startRequested && _startTimer >= _totalStartCooldown))
    _burst = _host.StartRoutine(Burst());
}

Routine SyncedCopy::Burst() {
  for (const auto& store : _stores) {
    store.second->StartSession();
    SDKLog::Info({"Started sync session : {}", "StartSyncSessions"}, store.first.filename().string());
  }
  // Cleared before the first wait, so that a write or a forced start arriving during the waits is
  // kept for the next burst.
  _forceStart = _startRequested = false;
  _startTimer = 0;

  // A timeout also counts as finished. With the default of 60 seconds for each wait, the sessions
  // stop after about 120 seconds at the latest.
  bool finished = co_await WaitForAll("Upload", &SyncedStore::WaitForUpload);
  if (finished) finished = co_await WaitForAll("Download", &SyncedStore::WaitForDownload);
  // The sessions are left running and the force flag stays set, so the next Update starts a new
  // burst that carries on with them.
  if (!finished) {
    SDKLog::Info({"Stopping progress of sync sessions has canceled.", "StopSyncSessions"});
    co_return;
  }
  for (const auto& store : _stores) {
    store.second->StopSession();
    SDKLog::Info({"Stopped sync session : {}", "StopSyncSessions"}, store.first.filename().string());
  }
}

Task<bool> SyncedCopy::WaitForAll(std::string taskName, Future<> (SyncedStore::*wait)()) {
  // All waits begin before the first suspension and share one deadline. With no open stores, they
  // count as done at once.
  std::vector<Future<>> waits;
  for (const auto& store : _stores) waits.push_back((*store.second.*wait)());
  const auto allDone = [&] { return std::ranges::all_of(waits, &Future<>::IsReady); };
  const double deadline = Time::RealtimeSinceStartup() + _stopWaitTime;
  co_await WaitUntil([&] { return _forceStart || allDone() || Time::RealtimeSinceStartup() >= deadline; });

  const char* outcome = _forceStart ? "Forced start sync session. Canceled"
                        : allDone() ? "Completed"
                                    : "Timeout";
  SDKLog::Info({"{} task : {}", "StopSyncSessions"}, outcome, taskName);
  co_return !_forceStart;
}

}  // namespace vantorel::sdk
