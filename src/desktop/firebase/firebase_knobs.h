// The knobs of the Firebase stand-ins. In a settings file: "Desktop": {"Firebase": {"FailFetch": true}}.
// They may also be changed at any time.
#pragma once

#include <vector>

#include "engine/io/json_reader.h"

namespace vantorel::desktop {

struct FirebaseKnobs {
  // From the settings' `Desktop` sections; a later one wins. Throws StartupError for an unknown knob.
  static FirebaseKnobs FromSettings(const std::vector<engine::JsonReader>& desktopSections);

  // The phone lacks the services that Firebase needs: it never starts.
  bool FailDependencies = false;
  // How long a fetch of the remote configuration takes, in real time.
  double FetchSeconds = 0.5;
  bool FailFetch = false;
  bool ThrottleFetch = false;
  // Of the push topics.
  bool FailTopics = false;
};

}  // namespace vantorel::desktop
