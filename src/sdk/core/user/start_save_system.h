#pragma once

#include "sdk/core/save/save_manager.h"

namespace vantorel::sdk {

struct Settings;

// Settles who the user is and starts the SaveManager on that user's stores, on a new object of the game's
// scene. Also configures UserUtils, the cloud key store and the log's level. Call it before anything else
// of the SDK is used. `classes` are loaded at once; the settings must outlive the manager's use.
// `hasBackendModule` moves the id from the preferences to the phone's backup store.
SaveManager& StartSaveSystem(const Settings& settings, SaveTypes classes = {}, bool hasBackendModule = false,
                             SyncService* syncService = nullptr);

}  // namespace vantorel::sdk
