#include "sdk/core/save/save_book.h"

#include <algorithm>

#include "engine/core/secure_random.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/scene/runtime.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view DefaultStore = "default";
constexpr std::string_view Extension = ".db";

std::string_view Separator(SaveFieldType kind) { return kind == SaveFieldType::Local ? "_" : "Synced_"; }

bool IsChosen(const SaveMember& member, const std::vector<std::string>* only) {
  return !only || std::ranges::count(*only, member.key) > 0;
}

template <class Edit>
void EditRecord(SaveStore& store, const std::string& id, std::string_view tag, Edit edit) {
  try {
    SavePref record = *store.Find(id);
    edit(record.PrefDictionary);
    store.Put(record);
  } catch (const std::exception& error) {
    SDKLog::Write(LogLevel::Error, error.what(), tag);
  }
}

// The log of writes belongs to the file: left behind, it would be replayed into the new one.
bool SetStoreAside(const fs::path& file, std::string_view reason) {
  const fs::path writeLog = file.string() + "-wal";
  return SetAside(file, reason) && (!fs::exists(writeLog) || SetAside(writeLog, reason));
}

}  // namespace

PrefDictionary SaveBook::Entry::Texts(SaveFieldType kind, const std::vector<std::string>* only) const {
  PrefDictionary texts;
  for (const SaveMember& member : type->definition.members) {
    const bool belongs = kind == SaveFieldType::Local || member.kind.value_or(type->definition.kind) == kind;
    if (belongs && IsChosen(member, only)) texts[member.key] = member.toText(values.get());
  }
  return texts;
}

void SaveBook::Entry::Assign(const PrefDictionary& texts, const std::vector<std::string>* only) const {
  for (const SaveMember& member : type->definition.members) {
    const auto text = texts.find(member.key);
    if (text == texts.end() || !IsChosen(member, only)) continue;
    try {
      member.fromText(values.get(), text->second);
    } catch (const std::exception&) {
      // The parser's own message would quote the stored text.
      SDKLog::Error({"The stored {}.{} does not fit its type.", "LoadClass"}, type->definition.name,
                    member.key);
    }
  }
}

SaveBook& SaveBook::Current() { return Runtime::Current().Game().Service<SaveBook>(); }

fs::path SaveBook::Folder() { return DataFolder::Path() / "SaveStores"; }

std::string SaveBook::LastUserId() {
  const std::string prefix = fmt::format("{}{}", DefaultStore, Separator(SaveFieldType::Local));
  std::string lastId;
  auto lastWrite = fs::file_time_type::min();
  std::error_code ignored;
  for (const auto& file : fs::directory_iterator(Folder(), ignored)) {
    const std::string name = file.path().stem();
    if (file.path().extension() != Extension || !name.starts_with(prefix)) continue;
    const std::string id = name.substr(prefix.size());
    if (const auto written = file.last_write_time(ignored); IsUuid(id) && written > lastWrite) {
      lastId = id;
      lastWrite = written;
    }
  }
  return lastId;
}

void SaveBook::Open(const SaveOptions& options) {
  CloseStores();
  _userId = options.constantUserId();
  _serverName = options.serverName ? options.serverName() : "";
  if (IsUuid(_userId)) {
    _options = &options;
  } else {
    _options = nullptr;
    SDKLog::Error({"The user id is not a UUID, so nothing will be saved.", "CreateLocalStore"});
  }
}

void SaveBook::CloseStores() {
  _writer.WaitUntilIdle();
  for (Entry& entry : _entries) entry.store = nullptr;
  _stores.clear();
}

void SaveBook::Close() {
  CloseStores();
  _options = nullptr;
}

SaveBook::Entry* SaveBook::Find(const SaveType& type) {
  const auto found = std::ranges::find(_entries, &type, &Entry::type);
  return found == _entries.end() ? nullptr : &*found;
}

SaveBook::Entry& SaveBook::Add(const SaveType& type) {
  // First values may come from other save classes, which then add themselves.
  auto values = type.create();
  return _entries.emplace_back(Entry{&type, std::move(values)});
}

SaveTypes SaveBook::Types() const {
  SaveTypes types;
  for (const Entry& entry : _entries) types.push_back(entry.type);
  return types;
}

fs::path SaveBook::StoreFile(const SaveDefinition& definition, SaveFieldType kind) const {
  const std::string_view name = definition.databaseName.empty() ? DefaultStore : definition.databaseName;
  return Folder() / fmt::format("{}{}{}{}", name, Separator(kind), _userId, Extension);
}

std::string SaveBook::RecordId(const SaveDefinition& definition, SaveFieldType kind) const {
  const std::string& key = definition.customKeyName.empty() ? definition.name : definition.customKeyName;
  return fmt::format("{}_{}{}{}", _userId, key, Separator(kind), _serverName);
}

SaveStore* SaveBook::OpenStore(const fs::path& file) {
  const auto [place, isNew] = _stores.try_emplace(file);
  if (!isNew) return place->second.get();

  SDKLog::Info({"Opening local store : {}", "CreateLocalStore"}, file.stem().string());
  try {
    place->second = std::make_unique<SaveStore>(file, _options->encryptionKey);
  } catch (const UnreadableStoreError& error) {
    _setAside = true;
    if (!SetStoreAside(file, error.what())) throw;
    place->second = std::make_unique<SaveStore>(file, _options->encryptionKey);
  }
  return place->second.get();
}

void SaveBook::Attach(Entry& entry) {
  if (entry.store || !IsOpen()) return;
  _writer.WaitUntilIdle();
  const SaveDefinition& definition = entry.type->definition;
  const fs::path file = StoreFile(definition, SaveFieldType::Local);
  try {
    SaveStore* store = OpenStore(file);
    if (!store || definition.members.empty()) return;
    entry.recordId = RecordId(definition, SaveFieldType::Local);
    if (!store->Find(entry.recordId)) {
      store->Put({entry.recordId, _userId, {}});
      SDKLog::Info({"Created save record : {}", "LoadClass"}, entry.recordId);
    }
    entry.store = store;
  } catch (const std::exception& error) {
    SDKLog::Error({"{} will not be saved in {}: {}", "CreateLocalStore"}, definition.name, file.string(),
                  error.what());
  }
}

PrefDictionary SaveBook::Read(const Entry& entry) {
  if (!entry.store) return {};
  _writer.WaitUntilIdle();
  return entry.store->Find(entry.recordId)->PrefDictionary;
}

void SaveBook::Write(const Entry& entry, PrefDictionary texts, bool isAsync) {
  if (!entry.store) return;
  auto write = [store = entry.store, id = entry.recordId, texts = std::move(texts)] {
    EditRecord(*store, id, "WriteFieldsToSavePref", [&](PrefDictionary& stored) {
      for (const auto& [key, text] : texts) stored[key] = text;
    });
  };
  if (isAsync) return _writer.Post(std::move(write));
  _writer.WaitUntilIdle();
  write();
}

void SaveBook::Erase(const Entry& entry, const PrefDictionary& texts) {
  if (!entry.store) return;
  _writer.WaitUntilIdle();
  EditRecord(*entry.store, entry.recordId, "DeleteFieldsFromLocalSavePref", [&](PrefDictionary& stored) {
    for (const auto& member : texts) stored.erase(member.first);
  });
}

void SaveBook::StartRestore() {
  if (!IsRestoring()) {
    if (_options && _options->settleUserId) _options->settleUserId();
    SDKLog::Warning({"Restoring has started!", "RequestToStartRestore"});
    events.OnRestoreStarted.Raise();
  }
  ++_restoreCount;
}

void SaveBook::FinishRestore() {
  if (!IsRestoring() || --_restoreCount > 0) return;
  SDKLog::Warning({"Restoring has finished!", "RequestToFinishRestore"});
  events.OnRestoreFinished.Raise();
}

}  // namespace vantorel::sdk
