// Ids that the Firebase stand-ins keep in the preferences. Main thread only.
#pragma once

#include <string>

#include "engine/io/preferences.h"
#include "sdk/core/utilities/utils.h"

namespace vantorel::desktop {

// The UUID stored under `key`, made the first time it is asked for.
inline std::string StoredId(const char* key) {
  if (!engine::Preferences::HasKey(key)) engine::Preferences::SetString(key, sdk::Utils::GenerateUUID());
  return engine::Preferences::GetString(key);
}

}  // namespace vantorel::desktop
