#include "sdk/core/save/save_manager.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "sdk/core/common/main_thread_dispatcher.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/core/save/save_book.h"
#include "sdk/core/save/synced_copy.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

SaveBook& Book() { return SaveBook::Current(); }

SaveBook::Entry& AttachedEntry(const SaveType& type) {
  SaveBook::Entry* entry = Book().Find(type);
  if (!entry) entry = &Book().Add(type);
  Book().Attach(*entry);
  return *entry;
}

SaveBook::Entry& LoadedEntry(const SaveType& type) {
  if (!Book().Find(type)) SaveManager::LoadClass(type);
  return *Book().Find(type);
}

bool LogsEachStep() { return SaveManager::Instance() && SaveManager::Instance()->isEnableLogs; }

void LogClass(std::string_view verb, const SaveType& type, std::string_view tag) {
  if (LogsEachStep())
    SDKLog::Write(LogLevel::Info, fmt::format("{} save class : {}", verb, type.definition.name), tag);
}

void ReportFields(std::string_view verb, const SaveType& type, const SaveManager::FieldNames& names,
                  const Event<const SaveType&, const std::string&>& event, std::string_view tag) {
  if (LogsEachStep()) {
    SDKLog::Write(
        LogLevel::Info,
        fmt::format("{} field at {}. Field names : {}", verb, type.definition.name, Join(names, ", ")), tag);
  }
  for (const std::string& name : names) event.Raise(type, name);
}

}  // namespace

SaveManager::SaveManager(SaveOptions options) : _options(std::move(options)) {}

SaveManager::~SaveManager() = default;

SaveManager* SaveManager::Instance() { return Book().manager.Get(); }

SaveEvents& SaveManager::Events() { return Book().events; }

SaveTypes SaveManager::SaveClassList() { return Book().Types(); }

std::string SaveManager::UserId() { return Book().UserId(); }

bool SaveManager::IsActiveSync() { return !Instance() || !Instance()->_options.syncAppId.empty(); }

std::string SaveManager::LastStoreUserId() { return SaveBook::LastUserId(); }

bool SaveManager::HasSetAStoreAside() { return Book().HasSetAStoreAside(); }

bool SaveManager::IsRestoring() { return Book().IsRestoring(); }

void* SaveManager::ValuesOf(const SaveType& type) { return LoadedEntry(type).values.get(); }

void SaveManager::Awake() {
  if (Instance()) return Object().Destroy();
  Book().manager = this;
  Book().Open(_options);
  for (const SaveType* type : _options.classes) {
    if (!Book().Find(*type)) Book().Add(*type);
  }
  LoadAllClasses(true);
  if (_options.onLoaded) _options.onLoaded();

  if (!IsActiveSync()) {
    SDKLog::Warning("The sync application id is empty, so the synced copy is off.");
  } else if (_options.syncService) {
    _syncedCopy = std::make_unique<SyncedCopy>(*this, Book(), _options);
  }
}

void SaveManager::Update() {
  if (_syncedCopy) _syncedCopy->Update();
}

void SaveManager::OnDestroy() {
  if (Instance() != this) return;
  StopAllRoutines();
  _syncedCopy.reset();
  Book().Close();
  Book().manager = nullptr;
}

void SaveManager::OnApplicationPause(bool paused) {
  if (paused) AutoSave(Pause, Events().OnBeforeSaveWhenPause);
}

void SaveManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) return;
  AutoSave(Focus, Events().OnBeforeSaveWhenLosingFocus);
  if (_syncedCopy) _syncedCopy->ForceBurst();
}

void SaveManager::OnApplicationQuit() { AutoSave(Quit, Events().OnBeforeSaveWhenQuit); }

void SaveManager::AutoSave(AutoSaveMode moment, const Event<>& beforeSave) const {
  if (!(autoSaveMode & moment)) return;
  beforeSave.Raise();
  SaveAllClasses(true, false);
}

void SaveManager::OnBackendConnected(const std::string& serverUrl, const std::string& authorizationToken) {
  if (!_syncedCopy) return;
  _syncedCopy->Connect(authorizationToken, [this, serverUrl] {
    if (std::exchange(_options.serverUrl, serverUrl) != serverUrl) ReInitialize();
  });
}

void SaveManager::OnRemoteConfigLoaded() {
  if (_syncedCopy) _syncedCopy->ReadRemoteConfig();
}

void SaveManager::Write(const SaveType& type, const FieldNames* only, bool isAsync) {
  const SaveBook::Entry& entry = LoadedEntry(type);
  Events().OnBeforeSaveClass.Raise(type);
  if (!entry.store) {
    // Without an open book nothing is saved at all, and a class without members has no record.
    if (Book().IsOpen() && !type.definition.members.empty()) {
      SDKLog::Error(
          {"Attempted to write to local file but failed because file is null. Class : {}", "SaveClass"},
          type.definition.name);
    }
    return;
  }

  PrefDictionary texts = entry.Texts(SaveFieldType::Local, only);
  if (IsRestoring()) {
    std::string members;
    for (const auto& member : texts) members += member.first + " - ";
    SDKLog::Warning(
        {"Couldn't save. IsRestoring : True - IsValid : True Members : {}", "WriteFieldsToSavePref"},
        members);
    return;
  }
  Book().Write(entry, std::move(texts), isAsync);
  if (const auto& synced = Instance()->_syncedCopy)
    synced->Write(type, entry.Texts(SaveFieldType::Synced, only));
}

void SaveManager::SaveClass(const SaveType& type, bool fromAutoSave, bool isAsync) {
  Write(type, nullptr, isAsync);
  LogClass("Saved", type, "SaveClass");
  Events().OnClassSaved.Raise(type, fromAutoSave);
}

void SaveManager::SaveClassMainThread(const SaveType& type, bool fromAutoSave, bool isAsync) {
  MainThreadDispatcher::Enqueue([&type, fromAutoSave, isAsync] { SaveClass(type, fromAutoSave, isAsync); });
}

void SaveManager::SaveField(const SaveType& type, bool isAsync, const FieldNames& fieldNames) {
  Write(type, &fieldNames, isAsync);
  ReportFields("Saved", type, fieldNames, Events().OnFieldSaved, "SaveField");
}

void SaveManager::SaveAllClasses(bool fromAutoSave, bool isAsync) {
  const SaveTypes types = SaveClassList();
  if (types.empty()) return Log::Info("Could not find any class with SaveDefinitionClass attribute.");
  for (const SaveType* type : types) SaveClass(*type, fromAutoSave, isAsync);
  Events().OnAllClassesSaved.Raise(fromAutoSave);
}

void SaveManager::LoadClass(const SaveType& type, bool fromAutoSave) {
  const SaveBook::Entry& entry = AttachedEntry(type);
  entry.Assign(Book().Read(entry));
  LogClass("Loaded", type, "LoadClass");
  Events().OnClassLoaded.Raise(type, fromAutoSave);
}

void SaveManager::LoadField(const SaveType& type, const FieldNames& fieldNames) {
  SaveBook::Entry& entry = LoadedEntry(type);
  Book().Attach(entry);
  entry.Assign(Book().Read(entry), &fieldNames);
  ReportFields("Loaded", type, fieldNames, Events().OnFieldLoaded, "LoadField");
}

void SaveManager::LoadAllClasses(bool fromAutoLoad) {
  for (const SaveType* type : SaveClassList()) LoadClass(*type, false);
  Events().OnAllClassesLoaded.Raise(fromAutoLoad);
}

void SaveManager::DeleteClass(const SaveType& type) {
  const SaveBook::Entry& entry = LoadedEntry(type);
  Book().Erase(entry, entry.Texts(SaveFieldType::Local));
  LogClass("Deleted", type, "DeleteClass");
  Events().OnClassDeleted.Raise(type);
}

void SaveManager::DeleteField(const SaveType& type, const FieldNames& fieldNames) {
  const SaveBook::Entry& entry = LoadedEntry(type);
  Book().Erase(entry, entry.Texts(SaveFieldType::Local, &fieldNames));
  ReportFields("Deleted", type, fieldNames, Events().OnFieldDeleted, "DeleteField");
}

void SaveManager::DeleteAllClasses() {
  for (const SaveType* type : SaveClassList()) DeleteClass(*type);
  Events().OnAllClassesDeleted.Raise();
}

void SaveManager::LoadStoreForLegacyConversion(const SaveType& type) { AttachedEntry(type); }

void SaveManager::SaveClassForLegacyConversion(const SaveType& type) {
  const SaveBook::Entry& entry = AttachedEntry(type);
  Book().Write(entry, entry.Texts(SaveFieldType::Local), false);
}

void SaveManager::ReInitialize() {
  if (!Instance()) return;
  ResetStores();
  Book().Open(Instance()->_options);
  LoadAllClasses(true);
  SaveAllClasses(true, false);
}

void SaveManager::ResetStores() {
  if (Instance() && Instance()->_syncedCopy) Instance()->_syncedCopy->CloseStores();
  Book().CloseStores();
}

void SaveManager::RequestToStartRestore() {
  MainThreadDispatcher::Enqueue([] { Book().StartRestore(); });
}

void SaveManager::RequestToFinishRestore() {
  MainThreadDispatcher::Enqueue([] { Book().FinishRestore(); });
}

}  // namespace vantorel::sdk
