#include "desktop/facebook/desktop_facebook.h"

#include <nlohmann/json.hpp>

#include "desktop/next_frame.h"
#include "engine/io/network.h"

namespace vantorel::desktop {

using namespace engine;

namespace {

constexpr const char* Service = "facebook";

Json ValueOf(const sdk::AnalyticsValue& value) {
  return std::visit(
      [](const auto& held) -> Json {
        if constexpr (std::is_same_v<std::decay_t<decltype(held)>, sdk::AnalyticsEnumValue>) {
          return held.name;
        } else {
          return held;
        }
      },
      value);
}

}  // namespace

FacebookKnobs FacebookKnobs::FromSettings(const std::vector<JsonReader>& desktopSections) {
  FacebookKnobs knobs;
  for (const JsonReader& section : desktopSections) {
    const auto own = section.Find("Facebook");
    if (!own) continue;
    own->AllowOnly({"FailStart"});
    own->Read("FailStart", knobs.FailStart);
  }
  return knobs;
}

void DesktopFacebook::Init(std::function<void()> onInitComplete) {
  _journal.Record(Service, "Init");
  OnNextFrame([this, onInitComplete] {
    _isInitialized = !knobs.FailStart && Network::IsReachable();
    onInitComplete();
  });
}

void DesktopFacebook::ActivateApp() { _journal.Record(Service, "ActivateApp"); }

void DesktopFacebook::SetAutoLogAppEventsEnabled(bool enabled) {
  _journal.Record(Service, "SetAutoLogAppEventsEnabled", enabled);
}

void DesktopFacebook::SetAdvertiserIDCollectionEnabled(bool enabled) {
  _journal.Record(Service, "SetAdvertiserIDCollectionEnabled", enabled);
}

void DesktopFacebook::SetAdvertiserTrackingEnabled(bool enabled) {
  _journal.Record(Service, "SetAdvertiserTrackingEnabled", enabled);
}

void DesktopFacebook::LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                                  const sdk::AnalyticsParams& parameters) {
  Json object = Json::object();
  for (const sdk::AnalyticsParam& pair : parameters) object[pair.name] = ValueOf(pair.value);
  _journal.Record(Service, "LogAppEvent", logEvent, valueToSum ? Json(*valueToSum) : Json(), object);
}

}  // namespace vantorel::desktop
