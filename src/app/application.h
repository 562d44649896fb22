// One launch of the game, with no window of its own: the game's main, playtest, the system tests and the
// benchmarks each make one and drive its runtime. There is one at a time, on the main thread.
#pragma once

#include <optional>

#include "app/installed_modules.h"
#include "app/options.h"
#include "desktop/journal.h"
#include "engine/io/data_folder.h"
#include "engine/io/json_reader.h"
#include "engine/io/preferences.h"
#include "engine/scene/runtime.h"
#include "game/settings/game_assets.h"

namespace voravelle {

class Application {
 public:
  // Loads all that can fail, and throws StartupError when something does. No component runs yet, so a
  // window can be opened before Start. `clock` must outlive the application.
  Application(const Options& options, const engine::Clock& clock);
  // Quits, and waits until all is saved.
  ~Application();

  // Builds the scenes. Call it once.
  void Start();

  engine::Runtime& GetRuntime() { return _runtime; }
  vantorel::desktop::Journal& GetJournal() { return _journal; }
  const InstalledModules& GetModules() const { return *_modules; }

 private:
  // In the order of starting. The folder is held before the journal is opened, so that a second copy of
  // the game does not empty the first one's journal. What the scenes' components use stands before the
  // runtime, and so outlives them.
  sdk::SdkSetup _sdkSetup;
  std::optional<engine::JsonReader> _remoteConfig;
  engine::DataFolder _dataFolder;
  vantorel::desktop::Journal _journal;
  engine::Preferences _preferences;
  GameAssets _gameAssets;
  std::optional<InstalledModules> _modules;
  engine::Runtime _runtime;
};

}  // namespace voravelle
