#include "sdk/core/user/start_save_system.h"

#include "engine/scene/runtime.h"
#include "sdk/core/device/device_utils.h"
#include "sdk/core/device/device_utils_save.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/core/settings/settings.h"
#include "sdk/core/user/key_stores.h"
#include "sdk/core/user/user_utils.h"
#include "sdk/core/user/user_utils_save.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

bool PredatesSaveSystem() {
  return Preferences::HasKey("Brindle_InstalledBuildNumber") ||
         Preferences::HasKey("ZividiruvAVE_FirstSessionTime");
}

}  // namespace

SaveManager& StartSaveSystem(const Settings& settings, SaveTypes classes, bool hasBackendModule,
                             SyncService* syncService) {
  if (SaveManager::Instance()) return *SaveManager::Instance();
  // The level depends on the installing store, which is itself saved; until that is known, only errors.
  SDKLog::SetLogLevel(std::min(settings.LogLevel, LogLevel::Error), true);
  UserUtils::Configure(settings);
  CloudKeyValueStorageController::Initialize(hasBackendModule, settings.LogLevel >= LogLevel::Info);

  auto& user = Saved<UserUtilsSave>();
  const std::string userId = UserUtils::ConstantUserId();
  if (PredatesSaveSystem()) user.TempUserId = userId;

  classes.insert(classes.begin(), &SaveType::Of<DeviceUtilsSave>());
  SaveOptions options{
      .encryptionKey = settings.Secrets.StoreKey,
      .constantUserId = UserUtils::ConstantUserId,
      .serverName = [&settings] { return settings.SelectedVantorelBackendServerName; },
      .classes = std::move(classes),
      .onLoaded =
          [level = settings.LogLevel] {
            SDKLog::SetLiveAppCheck(DeviceUtils::IsAppLive);
            SDKLog::SetLogLevel(level, false);
          },
      .syncAppId = settings.SDKConfigs.SyncAppId,
      .syncService = syncService,
      .serverUrl = settings.SelectedVantorelBackendServerUrl,
      .settleUserId = UserUtils::CheckUserId,
  };
  auto& manager =
      Runtime::Current().Game().CreateObject("SaveManager").AddComponent<SaveManager>(std::move(options));

  // An id without a store looks like a reinstall, which reports a temporary id. Damage is no reinstall.
  if (SaveManager::HasSetAStoreAside() && user.TempUserId.empty()) user.TempUserId = userId;
  // A new id was made before there was a store to save its flags in.
  SaveManager::SaveClass<UserUtilsSave>();
  return manager;
}

}  // namespace vantorel::sdk
