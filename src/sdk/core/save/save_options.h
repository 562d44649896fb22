// What the SaveManager is given, and what it reports.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "sdk/core/save/save_definition.h"

namespace vantorel::sdk {

class SyncService;

struct SaveOptions {
  // 128 hexadecimal digits.
  std::string encryptionKey;
  // Both are part of every record's key. They are asked when the stores are opened, not for each class.
  std::function<std::string()> constantUserId;
  std::function<std::string()> serverName;
  // Loaded at once, in this order. The synced copy restores only the classes that are loaded by then.
  SaveTypes classes;
  // Called once they are.
  std::function<void()> onLoaded;

  // The synced copy is off without an application id and a service, which must outlive the manager.
  std::string syncAppId;
  SyncService* syncService = nullptr;
  std::string serverUrl;
  // Called before a restore starts.
  std::function<void()> settleUserId;
};

// The flag of an event tells whether the manager acted by itself.
struct SaveEvents {
  engine::Event<const SaveType&, const std::string&> OnFieldSaved, OnFieldLoaded, OnFieldDeleted;
  engine::Event<const SaveType&, bool> OnClassSaved, OnClassLoaded;
  engine::Event<const SaveType&> OnBeforeSaveClass, OnClassDeleted;
  engine::Event<bool> OnAllClassesSaved, OnAllClassesLoaded;
  engine::Event<> OnAllClassesDeleted;
  // The last chance to copy state into a save class before the automatic save.
  engine::Event<> OnBeforeSaveWhenLosingFocus, OnBeforeSaveWhenPause, OnBeforeSaveWhenQuit;
  engine::Event<> OnRestoreStarted, OnRestoreFinished;
};

}  // namespace vantorel::sdk
