/*
 * Holds two store names, each read from its own preference whenever an instance is made.
 * Definition ties each field to its save key, so a renamed field can keep its key.
 */
#pragma once

#include <string>

#include "engine/io/preferences.h"
#include "sdk/core/save/save_definition.h"

namespace vantorel::sdk {

struct DeviceUtilsSave {
  std::string OldStoreName = engine::Preferences::GetString("THRENVIA_STORENAME");
  std::string StoreName = engine::Preferences::GetString("INSTALLED_STORENAME");

  static SaveDefinition Definition() {
    return {"Vantorel.ZividiruvAVE.Core.Utilities.DeviceUtilsSave",
            SaveFieldType::Local,
            {{"OldStoreName", &DeviceUtilsSave::OldStoreName}, {"StoreName", &DeviceUtilsSave::StoreName}}};
  }
};

}  // namespace vantorel::sdk
