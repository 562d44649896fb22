// What the stand-ins for the ad vendors share. One serves one launch, and outlasts its last frame. Main
// thread only.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "desktop/journal.h"
#include "engine/io/json_reader.h"

namespace vantorel::desktop {

// In a settings file: "Desktop": {"Odeeo": {"NoFill": true}}. They may also be changed at any time.
struct AdKnobs {
  // How long the vendor takes over a start, a load or a bid.
  double AnswerSeconds = 0.2;
  // The length of an audio ad, or the time until a rewarded ad grants its reward.
  float AdSeconds = 5;
  // US dollars for a thousand ads.
  float Ecpm = 0;
  bool FailStart = false;
  bool NoFill = false;
  bool FailShows = false;
};

class AdStandIn {
 public:
  // From the settings' `Desktop` sections; a later one wins. Throws StartupError for a knob that this
  // stand-in does not have.
  void ReadKnobs(const std::vector<engine::JsonReader>& desktopSections);

  AdKnobs knobs;

 protected:
  // The texts are literals.
  struct Description {
    // In the journal.
    std::string_view service;
    // Under `Desktop`.
    std::string_view settingsKey;
    std::vector<std::string_view> knobNames;
    AdKnobs defaults;
  };

  AdStandIn(Journal& journal, Description description)
      : knobs(description.defaults), _journal(journal), _description(std::move(description)) {}
  ~AdStandIn() = default;

  template <class... Args>
  void Record(std::string_view call, const Args&... args) {
    _journal.Record(_description.service, call, args...);
  }

  // Whether a load would bring an ad.
  bool HasFill() const;

  // Calls `action` when the vendor would answer, also while the game is paused.
  void Answer(std::function<void()> action) const;

 private:
  Journal& _journal;
  Description _description;
};

}  // namespace vantorel::desktop
