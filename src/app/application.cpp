/*
 * Brings up one launch in two stages. The constructor reads the settings, takes the data folder,
 * and sets the process-wide state for screen, network and random numbers; Start then creates the
 * components that use it.
 */
#include "app/application.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/secure_random.h"
#include "engine/core/startup_error.h"
#include "engine/host/sdl_rasteriser.h"
#include "engine/io/network.h"
#include "engine/io/resources.h"
#include "game/match/arena_builder.h"
#include "game/progress/remote_configs.h"
#include "game/ui/layouts/game_builder.h"
#include "sdk/core/zividiruv_ave.h"

namespace voravelle {

using namespace engine;

namespace {

std::optional<JsonReader> ReadObjectIfGiven(const std::filesystem::path& file) {
  if (file.empty()) return std::nullopt;
  JsonReader document = JsonReader::FromFile(file);
  // Fails for anything but an object.
  document.Members();
  return document;
}

void RequireAssets() {
  // With an error code the check returns false instead of throwing, so an unreadable path also
  // ends in the StartupError below.
  std::error_code error;
  if (!std::filesystem::is_directory(Resources::Folder(), error)) {
    throw StartupError(
        fmt::format("The assets are missing: there is no folder {}.", Resources::Folder().string()));
  }
}

}  // namespace

Application::Application(const Options& options, const Clock& clock)
    : _sdkSetup(sdk::SdkSetup::Load(options.settings)),
      _remoteConfig(ReadObjectIfGiven(options.remoteConfig)),
      _dataFolder(options.dataDir.empty() ? DataFolder::DefaultPath() : options.dataDir),
      _journal(options.journal),
      _preferences(DataFolder::Path()),
      _runtime(clock) {
  RequireAssets();
  InstallSdlRasteriser();
  _gameAssets = LoadGameAssets();
  // These values are static, so ones left by an earlier launch in the same process would otherwise
  // carry over.
  RemoteConfigs::Keys.ResetToDefaults();
  _sdkSetup.remoteConfigClasses.push_back(&RemoteConfigs::Keys);
  Screen::SetMetrics({.size = options.size});
  Network::SetReachability(NetworkReachability::LocalAreaNetwork);
  // Tests whether a seed was given, not its value, so a seed of 0 is used as it is.
  Random::Seed(options.seed ? *options.seed : SecureRandom::Next());
  _modules.emplace(_sdkSetup, _journal, _remoteConfig);
}

// Runs before any member is destroyed, so the components can still use them while quitting.
Application::~Application() { _runtime.Quit(); }

void Application::Start() {
  // Moves the setup away, so a second call would find it emptied.
  _runtime.Game().CreateObject("MarketingSDK").AddComponent<sdk::ZividiruvAVE>(std::move(_sdkSetup));
  BuildGame(_runtime.Game(), _gameAssets);
}

}  // namespace voravelle
