// The stand-in for the GameAnalytics SDK. Its settings resource has one Android entry, or none at all when
// the knobs say so: "Desktop": {"GameAnalytics": {"MissingSettings": true}}. Main thread only.
#pragma once

#include <optional>

#include "desktop/journal.h"
#include "engine/io/json_reader.h"
#include "sdk/modules/game_analytics/game_analytics_port.h"

namespace vantorel::desktop {

struct GameAnalyticsKnobs {
  static GameAnalyticsKnobs FromSettings(const std::vector<engine::JsonReader>& desktopSections);

  bool MissingSettings = false;
};

class DesktopGameAnalytics final : public sdk::GameAnalyticsPort {
 public:
  explicit DesktopGameAnalytics(Journal& journal, GameAnalyticsKnobs knobs = {});

  void AddComponentTo(engine::SceneObject& object) override;
  sdk::GASettings* SettingsGA() override { return _settings ? &*_settings : nullptr; }
  void SetEnabledEventSubmission(bool enabled) override;
  void Initialize() override;
  void SetCustomId(const std::string& userId) override;
  void NewDesignEvent(const std::string& eventId, std::optional<float> value,
                      const std::optional<sdk::GACustomFields>& customFields) override;
  void NewProgressionEvent(sdk::GAProgressionStatus status, const std::string& progression01) override;
  void NewAdEvent(sdk::GAAdAction action, sdk::GAAdType type, const std::string& sdkName,
                  const std::string& placement, std::optional<sdk::GAAdError> error) override;

 private:
  Journal& _journal;
  std::optional<sdk::GASettings> _settings;
};

}  // namespace vantorel::desktop
