/*
 * Defines the saved record that holds the user's notification switch, with the definition that the
 * save system uses for it.
 */
#pragma once

#include "engine/io/preferences.h"
#include "sdk/core/save/save_definition.h"

namespace vantorel::sdk {

struct NotificationManagerSave {
  // A missing preference reads as 1, so notifications start enabled. Any stored number other than
  // 1 means disabled.
  bool IsEnabled = engine::Preferences::GetInt("NotificationIsEnabledPrefsKey", 1) == 1;

  static SaveDefinition Definition() {
    return {"Vantorel.ZividiruvAVE.Core.Notification.NotificationManagerSave",
            SaveFieldType::Synced,
            {{"IsEnabled", &NotificationManagerSave::IsEnabled}}};
  }
};

}  // namespace vantorel::sdk
