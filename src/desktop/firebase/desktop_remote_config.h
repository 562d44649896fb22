// The stand-in for Firebase Remote Config. Its server holds the keys of the `--remote-config` file, and no
// key without one. As the service does, it keeps the activated values in the data folder, in
// "firebase_remote_config.json", so that what a late fetch activates is there at the next launch. A fetch
// fails without the network. Main thread only.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "desktop/firebase/firebase_knobs.h"
#include "desktop/journal.h"
#include "engine/io/json_reader.h"
#include "sdk/modules/firebase_remote_config/remote_config_port.h"

namespace vantorel::desktop {

class DesktopRemoteConfig final : public sdk::RemoteConfigPort {
 public:
  // `served` is a JSON object; a value that is not text is served as its JSON.
  DesktopRemoteConfig(Journal& journal, const FirebaseKnobs& knobs,
                      const std::optional<engine::JsonReader>& served = std::nullopt);

  // The start of a launch: the activated values are read again.
  void SetDefaultsAsync(const sdk::RemoteConfigPlatformBase::DefaultValues& defaults,
                        std::function<void(const sdk::TaskOutcome&)> onDone) override;
  sdk::ConfigValue GetValue(const std::string& key) override;
  void FetchAsync(double cacheExpirationSeconds,
                  std::function<void(const sdk::TaskOutcome&)> onDone) override;
  void ActivateAsync(std::function<void(const sdk::TaskOutcome&)> onDone) override;
  sdk::ConfigInfo Info() override;

  // What the server holds from now on.
  void Serve(engine::Json keys) { _served = std::move(keys); }

 private:
  static std::string TextOf(const engine::Json& value);

  Journal& _journal;
  const FirebaseKnobs& _knobs;
  engine::Json _served = engine::Json::object();
  engine::Json _defaults = engine::Json::object();
  engine::Json _activated = engine::Json::object();
  std::optional<engine::Json> _fetched;
  sdk::ConfigInfo _info;
  bool _isFetching = false;
};

}  // namespace vantorel::desktop
