// The stand-in for the Facebook SDK, for one launch. It starts on a later frame, unless the network is down
// or the knobs make it fail. In a settings file: "Desktop": {"Facebook": {"FailStart": true}}. Main thread
// only.
#pragma once

#include "desktop/journal.h"
#include "engine/io/json_reader.h"
#include "sdk/modules/facebook_core/facebook_port.h"

namespace vantorel::desktop {

struct FacebookKnobs {
  static FacebookKnobs FromSettings(const std::vector<engine::JsonReader>& desktopSections);

  bool FailStart = false;
};

class DesktopFacebook final : public sdk::FacebookPort {
 public:
  explicit DesktopFacebook(Journal& journal, FacebookKnobs initialKnobs = {})
      : knobs(initialKnobs), _journal(journal) {}

  void Init(std::function<void()> onInitComplete) override;
  bool IsInitialized() override { return _isInitialized; }
  void ActivateApp() override;
  void SetAutoLogAppEventsEnabled(bool enabled) override;
  void SetAdvertiserIDCollectionEnabled(bool enabled) override;
  void SetAdvertiserTrackingEnabled(bool enabled) override;
  void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                   const sdk::AnalyticsParams& parameters) override;

  FacebookKnobs knobs;

 private:
  Journal& _journal;
  bool _isInitialized = false;
};

}  // namespace vantorel::desktop
