#include "desktop/firebase/desktop_remote_config.h"

#include "desktop/next_frame.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/io/network.h"

namespace vantorel::desktop {

using namespace engine;
using namespace sdk;

namespace {

constexpr const char* Service = "firebase_remote_config";
constexpr double ThrottleSeconds = 3600;

std::filesystem::path StoreFile() { return DataFolder::Path() / "firebase_remote_config.json"; }

Json ReadActivated() {
  try {
    const std::optional<std::string> text = ReadFile(StoreFile());
    if (!text) return Json::object();
    if (std::optional<Json> stored = ParseJson(*text); stored && stored->is_object()) return *stored;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
  SetAside(StoreFile(), "it holds no JSON object");
  return Json::object();
}

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig(Journal& journal, const FirebaseKnobs& knobs,
                                         const std::optional<JsonReader>& served)
    : _journal(journal), _knobs(knobs) {
  if (served) _served = served->Value();
}

std::string DesktopRemoteConfig::TextOf(const Json& value) {
  return value.is_string() ? value.get<std::string>() : DumpJson(value);
}

void DesktopRemoteConfig::SetDefaultsAsync(const RemoteConfigPlatformBase::DefaultValues& defaults,
                                           std::function<void(const TaskOutcome&)> onDone) {
  _defaults = Json::object();
  for (const auto& [key, value] : defaults) {
    _defaults[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  _journal.Record(Service, "SetDefaultsAsync", _defaults.size());
  _activated = ReadActivated();
  _fetched.reset();
  _info = {};
  OnNextFrame([onDone] { onDone({}); });
}

ConfigValue DesktopRemoteConfig::GetValue(const std::string& key) {
  _journal.Record(Service, "GetValue", key);
  for (const Json* source : {&_activated, &_defaults}) {
    if (const auto found = source->find(key); found != source->end()) return {TextOf(*found)};
  }
  return {};
}

void DesktopRemoteConfig::FetchAsync(double cacheExpirationSeconds,
                                     std::function<void(const TaskOutcome&)> onDone) {
  _journal.Record(Service, "FetchAsync", cacheExpirationSeconds);
  if (_isFetching) {
    _info.LastFetchStatus = LastFetchStatus::Pending;
    return OnNextFrame([onDone] { onDone({}); });
  }
  _isFetching = true;
  AfterRealSeconds(_knobs.FetchSeconds, [this, onDone] {
    _isFetching = false;
    if (_knobs.ThrottleFetch) {
      _info.LastFetchStatus = LastFetchStatus::Failure;
      _info.LastFetchFailureReason = FetchFailureReason::Throttled;
      _info.ThrottledEndTime = Time::UtcNow() + TimeSpan::FromSeconds(ThrottleSeconds);
      return onDone({.errors = {{"The fetch is throttled.", "Throttled"}}});
    }
    if (_knobs.FailFetch || !Network::IsReachable()) {
      _info.LastFetchStatus = LastFetchStatus::Failure;
      _info.LastFetchFailureReason = FetchFailureReason::Error;
      return onDone({.errors = {{"The remote configuration service cannot be reached.", ""}}});
    }
    _fetched = _served;
    _info.LastFetchStatus = LastFetchStatus::Success;
    _info.FetchTime = Time::UtcNow();
    onDone({});
  });
}

void DesktopRemoteConfig::ActivateAsync(std::function<void(const TaskOutcome&)> onDone) {
  _journal.Record(Service, "ActivateAsync");
  if (_fetched) {
    _activated = *std::exchange(_fetched, std::nullopt);
    try {
      WriteFileAtomically(StoreFile(), DumpJson(_activated, 2));
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
    }
  }
  OnNextFrame([onDone] { onDone({}); });
}

ConfigInfo DesktopRemoteConfig::Info() {
  _journal.Record(Service, "Info");
  return _info;
}

}  // namespace vantorel::desktop
