// Keeps the SDK's save classes (see save_definition.h) in encrypted files. Main thread only, except for
// SaveClassMainThread.
//
//   ++Saved<AdManagerSave>().InterstitialCount;
//   SaveManager::SaveClass<AdManagerSave>();
//
// A class needs no registration: the first use in a launch makes it with its first values and loads it.
// Without a SaveManager in the scene, the values only live in memory. No failure reaches the caller; it is
// logged, and the values in memory stay.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "sdk/core/save/save_definition.h"
#include "sdk/core/save/save_options.h"

namespace vantorel::sdk {

class SyncedCopy;

class SaveManager final : public engine::Component {
 public:
  enum AutoSaveMode { None = 0, Pause = 1, Focus = 2, Quit = 4 };
  using FieldNames = std::vector<std::string>;

  // Loads the classes when it wakes. A second manager destroys itself.
  explicit SaveManager(SaveOptions options);
  ~SaveManager() override;

  bool isEnableLogs = false;
  int autoSaveMode = Pause | Focus | Quit;

  static SaveManager* Instance();
  static SaveEvents& Events();
  // The classes that this launch has used so far.
  static SaveTypes SaveClassList();
  static std::string UserId();
  // The user whose default store was written last, going by the files' names; empty when there is none.
  static std::string LastStoreUserId();
  // Whether this launch found a store that could not be read.
  static bool HasSetAStoreAside();
  static bool IsActiveSync();
  // Saves are dropped meanwhile.
  static bool IsRestoring();

  // Writes the members that have changed. Unless `isAsync`, they survive the process once this returns.
  static void SaveClass(const SaveType& type, bool fromAutoSave = false, bool isAsync = false);
  static void SaveClassMainThread(const SaveType& type, bool fromAutoSave, bool isAsync);
  static void SaveField(const SaveType& type, bool isAsync, const FieldNames& fieldNames);
  static void SaveAllClasses(bool fromAutoSave = false, bool isAsync = false);

  // A member that was never stored, or whose text does not fit its type, keeps its value.
  static void LoadClass(const SaveType& type, bool fromAutoSave = false);
  static void LoadField(const SaveType& type, const FieldNames& fieldNames);
  static void LoadAllClasses(bool fromAutoLoad = false);

  // These remove what is stored; the values in memory stay.
  static void DeleteClass(const SaveType& type);
  static void DeleteField(const SaveType& type, const FieldNames& fieldNames);
  static void DeleteAllClasses();

  // For one-time conversions: opens the record without reading it, and writes it without events.
  static void LoadStoreForLegacyConversion(const SaveType& type);
  static void SaveClassForLegacyConversion(const SaveType& type);

  // Opens the stores anew, under the user id and the server's name of this moment.
  static void ReInitialize();
  static void ResetStores();

  // Brackets nest. Safe from any thread; they take effect through the main-thread dispatcher.
  static void RequestToStartRestore();
  static void RequestToFinishRestore();

  // The two things that the synced copy must be told.
  void OnBackendConnected(const std::string& serverUrl, const std::string& authorizationToken);
  void OnRemoteConfigLoaded();

  template <class Save>
  static void SaveClass(bool fromAutoSave = false, bool isAsync = false) {
    SaveClass(SaveType::Of<Save>(), fromAutoSave, isAsync);
  }
  template <class Save>
  static void SaveClassMainThread(bool fromAutoSave = false, bool isAsync = false) {
    SaveClassMainThread(SaveType::Of<Save>(), fromAutoSave, isAsync);
  }
  template <class Save>
  static void SaveField(bool isAsync, const FieldNames& fieldNames) {
    SaveField(SaveType::Of<Save>(), isAsync, fieldNames);
  }
  template <class Save>
  static void LoadClass() {
    LoadClass(SaveType::Of<Save>());
  }
  template <class Save>
  static void LoadField(const FieldNames& fieldNames) {
    LoadField(SaveType::Of<Save>(), fieldNames);
  }
  template <class Save>
  static void DeleteClass() {
    DeleteClass(SaveType::Of<Save>());
  }
  template <class Save>
  static void DeleteField(const FieldNames& fieldNames) {
    DeleteField(SaveType::Of<Save>(), fieldNames);
  }

  // Assigns one member and saves its class: `SaveManager::Set(&AdManagerSave::BannerCount, 3)`.
  template <class Save, class Value>
  static void Set(Value Save::*member, std::type_identity_t<Value> value) {
    static_cast<Save*>(ValuesOf(SaveType::Of<Save>()))->*member = std::move(value);
    SaveClass<Save>();
  }

  // For Saved(), below.
  static void* ValuesOf(const SaveType& type);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

 private:
  static void Write(const SaveType& type, const FieldNames* only, bool isAsync);
  void AutoSave(AutoSaveMode moment, const engine::Event<>& beforeSave) const;

  SaveOptions _options;
  std::unique_ptr<SyncedCopy> _syncedCopy;
};

// The values of a save class. The reference holds until the end of the launch.
template <class Save>
Save& Saved() {
  return *static_cast<Save*>(SaveManager::ValuesOf(SaveType::Of<Save>()));
}

}  // namespace vantorel::sdk
