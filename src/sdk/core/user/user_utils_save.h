#pragma once

#include <string>

#include "engine/io/preferences.h"
#include "sdk/core/save/save_definition.h"

namespace vantorel::sdk {

struct UserUtilsSave {
  std::string CountryCode = engine::Preferences::GetString("DataCollectionCountryCode");
  bool GdprApplies = engine::Preferences::GetInt("UserUtils_GDPRApplies") == 1;
  std::string EncryptedUserId = engine::Preferences::GetString("ZividiruvAVE_EncryptedUserID");
  std::string EncryptedUserPassword = engine::Preferences::GetString("VantoBackend_UserPassword");
  bool IsCheckedUserId = false;
  // Its first value can be the constant id, which is itself read from this class: see StartSaveSystem.
  std::string TempUserId;

  static SaveDefinition Definition() {
    return {"Vantorel.ZividiruvAVE.Core.Utilities.UserUtilsSave",
            SaveFieldType::Local,
            {{"CountryCode", &UserUtilsSave::CountryCode},
             {"GdprApplies", &UserUtilsSave::GdprApplies},
             {"EncryptedUserId", &UserUtilsSave::EncryptedUserId},
             {"EncryptedUserPassword", &UserUtilsSave::EncryptedUserPassword},
             {"IsCheckedUserId", &UserUtilsSave::IsCheckedUserId},
             {"TempUserId", &UserUtilsSave::TempUserId}}};
  }
};

}  // namespace vantorel::sdk
