// The seam for mirroring progress to a cloud store. This platform has none: writes keep nothing, reads give
// the defaults, and nothing ever sets IsSynchronized. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "game/namespaces.h"
#include "game/progress/remote_configs.h"

namespace voravelle {

class CloudSaveController {
 public:
  bool IsSynchronized = false;
  engine::Event<> OnSynchronized;

  static bool RemasteredDataConversionChecked() { return false; }
  static void SetRemasteredDataConversionChecked(bool) {}
  static int OwnedCoin() { return RemoteConfigs::StartingGoldAmount; }
  static void SetOwnedCoin(int) {}
  static std::string UnlockedSkinIDs() { return {}; }
  static void SetUnlockedSkinIDs(std::string_view) {}

  static void SaveStringData(std::string_view /*key*/, std::string_view /*value*/) {}
  static void SaveIntData(std::string_view /*key*/, int /*value*/) {}
  static void SaveBoolData(std::string_view /*key*/, bool /*value*/) {}
  static std::string RetrieveStringData(std::string_view /*key*/, std::string defaultValue) {
    return defaultValue;
  }
  static int RetrieveIntData(std::string_view /*key*/, int defaultValue) { return defaultValue; }
  static bool RetrieveBoolData(std::string_view /*key*/, bool defaultValue) { return defaultValue; }
  static void StoreDidChangeExternally(std::string_view /*notification*/) {}

  // Raises OnSynchronized the first time that it finds the mirror synchronized.
  void OnUpdate() {
    if (!IsSynchronized || _preIsSynchronized) return;
    _preIsSynchronized = true;
    OnSynchronized.Raise();
  }

 private:
  bool _preIsSynchronized = false;
};

}  // namespace voravelle
