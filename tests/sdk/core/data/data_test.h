/*
 * Gives the save-system tests a sample save type and a fixture that starts the system as a fresh
 * launch would. Tests set the fixture's fields, call Launch, and use the returned manager.
 */
#pragma once

#include <gmock/gmock.h>

#include "desktop/phone/desktop_phone.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/core/settings/settings.h"
#include "sdk/core/user/start_save_system.h"
#include "sdk/core/user/user_utils.h"
#include "support/desktop/journal_capture.h"
#include "support/engine_test.h"

namespace vantorel::test {

struct ScoreSave {
  // Read each time a ScoreSave is constructed, so the preference must be set beforehand to serve
  // as the default.
  int Score = engine::Preferences::GetInt("LegacyScore");
  std::string Name = "nobody";
  std::string DeviceNote;
  // Left out of Definition, so it counts restores of this object and isn't saved itself.
  int restores = 0;

  void OnRestored() { ++restores; }

  static sdk::SaveDefinition Definition() {
    return {"Test.ScoreSave",
            sdk::SaveFieldType::Synced,
            {{"Score", &ScoreSave::Score},
             {"Name", &ScoreSave::Name},
             {"DeviceNote", &ScoreSave::DeviceNote, sdk::SaveFieldType::Local}}};
  }
};

class DataTest : public EngineTest {
 protected:
  DataTest() { settings.LogLevel = sdk::LogLevel::Info; }
  ~DataTest() override {
    sdk::SDKLog::SetLiveAppCheck(nullptr);
    sdk::SDKLog::SetLogLevel(sdk::LogLevel::Error, true);
  }

  // Settings, backend flag and sync service are passed on here, so they must be set before the
  // call.
  sdk::SaveManager& Launch() {
    Relaunch();
    return sdk::StartSaveSystem(settings, sdk::SaveTypesOf<ScoreSave>(), hasBackendModule, syncService);
  }

  std::filesystem::path StoreFile(const std::string& userId) const {
    return dataFolder.Path() / "SaveStores" / ("default_" + userId + ".db");
  }

  // Declared before the capture and the phone, which refer to it, so it is destroyed after them.
  desktop::Journal journal;
  JournalCapture calls{journal};
  desktop::DesktopPhone phone{journal};
  sdk::Settings settings;
  bool hasBackendModule = false;
  sdk::SyncService* syncService = nullptr;
};

}  // namespace vantorel::test
