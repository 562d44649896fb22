// The modules that are linked into the game, and the stand-ins that their adapters run on.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/journal.h"
#include "engine/io/json_reader.h"
#include "game/namespaces.h"
#include "sdk/core/root/sdk_setup.h"

namespace voravelle {

class InstalledModules {
 public:
  // Makes the stand-ins, and adds the modules' platforms, remote keys and save classes to `setup`. Throws
  // StartupError for a faulty `Desktop` section. The runtime must exist, and must quit before this goes.
  // `setup` is moved into the SDK later, so keep no reference to it.
  InstalledModules(sdk::SdkSetup& setup, vantorel::desktop::Journal& journal,
                   const std::optional<engine::JsonReader>& remoteConfig);
  ~InstalledModules();

  // For tests and tools that play the far side. Throws when there is none of that type.
  template <class T>
  T& StandIn() const {
    for (const std::any& standIn : _standIns) {
      if (const auto* found = std::any_cast<std::shared_ptr<T>>(&standIn)) return **found;
    }
    throw std::bad_any_cast();
  }

 private:
  template <class T, class... Args>
  T& Keep(Args&&... args) {
    const auto standIn = std::make_shared<T>(std::forward<Args>(args)...);
    _standIns.emplace_back(standIn);
    return *standIn;
  }

  std::vector<std::any> _standIns;
};

}  // namespace voravelle
