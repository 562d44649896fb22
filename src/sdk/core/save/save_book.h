// The working state of the save system for one launch: the values of each save class, and where its local
// record is. Only the save system's own files include this. Main thread only.
#pragma once

#include <deque>

#include "engine/core/worker.h"
#include "engine/scene/scene.h"
#include "sdk/core/save/save_options.h"
#include "sdk/core/save/save_store.h"

namespace vantorel::sdk {

class SaveManager;

class SaveBook final : public engine::SceneService {
 public:
  struct Entry {
    // The members of that kind, as they are now. With `only`, just the named ones.
    PrefDictionary Texts(SaveFieldType kind, const std::vector<std::string>* only = nullptr) const;
    void Assign(const PrefDictionary& texts, const std::vector<std::string>* only = nullptr) const;

    const SaveType* type = nullptr;
    std::shared_ptr<void> values;
    // Null until the class has been attached, and when its store could not be opened.
    SaveStore* store = nullptr;
    std::string recordId;
  };

  static SaveBook& Current();
  static std::filesystem::path Folder();
  // The user of the default store that was written last; empty when there is none.
  static std::string LastUserId();

  // Fixes the names of files and records until the next call. `options` must last until Close.
  void Open(const SaveOptions& options);
  void CloseStores();
  void Close();
  bool IsOpen() const { return _options != nullptr; }
  const std::string& UserId() const { return _userId; }
  bool HasSetAStoreAside() const { return _setAside; }

  Entry* Find(const SaveType& type);
  // With its first values.
  Entry& Add(const SaveType& type);
  SaveTypes Types() const;

  std::filesystem::path StoreFile(const SaveDefinition& definition, SaveFieldType kind) const;
  std::string RecordId(const SaveDefinition& definition, SaveFieldType kind) const;

  // Opens the class's store, and creates its record when there is none.
  void Attach(Entry& entry);
  // These three do nothing for a class that is not attached.
  PrefDictionary Read(const Entry& entry);
  void Write(const Entry& entry, PrefDictionary texts, bool isAsync);
  void Erase(const Entry& entry, const PrefDictionary& texts);

  bool IsRestoring() const { return _restoreCount > 0; }
  void StartRestore();
  void FinishRestore();

  SaveEvents events;
  engine::Handle<SaveManager> manager;

 private:
  SaveStore* OpenStore(const std::filesystem::path& file);

  const SaveOptions* _options = nullptr;
  std::string _userId;
  std::string _serverName;
  bool _setAside = false;
  int _restoreCount = 0;
  // A deque, as references to entries and their values must stay valid.
  std::deque<Entry> _entries;
  // A store that could not be opened is kept as null, so that it is reported once.
  std::map<std::filesystem::path, std::unique_ptr<SaveStore>> _stores;
  // The main thread touches a store only while this is idle, which also keeps the writes in order.
  engine::Worker _writer;
};

}  // namespace vantorel::sdk
