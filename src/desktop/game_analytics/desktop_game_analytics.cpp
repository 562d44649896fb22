/*
 * Writes GameAnalytics calls to the journal, where the real SDK would send events. The constructor
 * decides from the knobs whether a settings resource exists; SettingsGA() hands out a pointer to
 * it, and Initialize reads the builds from it. Optional arguments that are missing are recorded as
 * null, so the entries of one call have the same number of arguments.
 */
#include "desktop/game_analytics/desktop_game_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"

namespace vantorel::desktop {

using namespace engine;
using namespace sdk;

namespace {

constexpr const char* Service = "gameanalytics";

// Where the SDK would do its work.
class GameAnalyticsComponent final : public Component {};

}  // namespace

GameAnalyticsKnobs GameAnalyticsKnobs::FromSettings(const std::vector<JsonReader>& desktopSections) {
  // The sections are all read into this one struct, so one without a GameAnalytics part leaves the
  // earlier values as they are.
  GameAnalyticsKnobs knobs;
  for (const JsonReader& section : desktopSections) {
    const auto own = section.Find("GameAnalytics");
    if (!own) continue;
    own->AllowOnly({"MissingSettings"});
    own->Read("MissingSettings", knobs.MissingSettings);
  }
  return knobs;
}

DesktopGameAnalytics::DesktopGameAnalytics(Journal& journal, GameAnalyticsKnobs knobs) : _journal(journal) {
  if (!knobs.MissingSettings) {
    _settings =
        GASettings{.platforms = {{"Android", "placeholder-game-key", "placeholder-secret-key", "1.0"}}};
  }
}

void DesktopGameAnalytics::AddComponentTo(SceneObject& object) {
  _journal.Record(Service, "AddComponent", object.Name());
  // A repeated call is recorded again but adds no second component.
  object.GetOrAddComponent<GameAnalyticsComponent>();
}

void DesktopGameAnalytics::SetEnabledEventSubmission(bool enabled) {
  _journal.Record(Service, "SetEnabledEventSubmission", enabled);
}

void DesktopGameAnalytics::Initialize() {
  // Stays null without settings; with the entry made in the constructor it becomes {"Android":
  // "1.0"}. A build changed through SettingsGA() shows up here.
  Json build;
  if (_settings) {
    for (const GASettings::Platform& platform : _settings->platforms) build[platform.name] = platform.build;
  }
  _journal.Record(Service, "Initialize", build);
}

void DesktopGameAnalytics::SetCustomId(const std::string& userId) {
  _journal.Record(Service, "SetCustomId", userId);
}

void DesktopGameAnalytics::NewDesignEvent(const std::string& eventId, std::optional<float> value,
                                          const std::optional<GACustomFields>& customFields) {
  // Null says that no fields were passed, while an empty set of fields is recorded as {}.
  Json fields;
  if (customFields) {
    fields = Json::object();
    for (const auto& [name, field] : *customFields) {
      // The field is a variant; visiting it keeps the type of what it holds, so a number is not
      // recorded as text.
      fields[name] = std::visit([](const auto& held) { return Json(held); }, field);
    }
  }
  _journal.Record(Service, "NewDesignEvent", eventId, value ? Json(*value) : Json(), fields);
}

void DesktopGameAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& progression01) {
  _journal.Record(Service, "NewProgressionEvent", NameOf(status), progression01);
}

void DesktopGameAnalytics::NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName,
                                      const std::string& placement, std::optional<GAAdError> error) {
  _journal.Record(Service, "NewAdEvent", NameOf(action), NameOf(type), sdkName, placement,
                  error ? Json(NameOf(*error)) : Json());
}

}  // namespace vantorel::desktop
