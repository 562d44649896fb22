/*
 * Holds the two saved times as text and describes them to the save system by field name; a newly
 * constructed record takes its starting values from the preferences.
 */
#pragma once

#include <string>

#include "engine/io/preferences.h"
#include "sdk/core/save/save_definition.h"

namespace vantorel::sdk {

struct TimeManagerSave {
  std::string FirstOpenUnixSeconds = engine::Preferences::GetString("TimeManager_FirstOpenUnixSeconds");
  std::string GameLeaveTime = engine::Preferences::GetString("GameLeaveTime");

  static SaveDefinition Definition() {
    return {"Vantorel.ZividiruvAVE.Core.Utilities.TimeManagerSave",
            SaveFieldType::Synced,
            {{"FirstOpenUnixSeconds", &TimeManagerSave::FirstOpenUnixSeconds},
             {"GameLeaveTime", &TimeManagerSave::GameLeaveTime}}};
  }
};

}  // namespace vantorel::sdk
