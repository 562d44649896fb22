#include "desktop/firebase/firebase_knobs.h"

namespace vantorel::desktop {

FirebaseKnobs FirebaseKnobs::FromSettings(const std::vector<engine::JsonReader>& desktopSections) {
  FirebaseKnobs knobs;
  for (const engine::JsonReader& section : desktopSections) {
    const auto own = section.Find("Firebase");
    if (!own) continue;
    own->AllowOnly({"FailDependencies", "FetchSeconds", "FailFetch", "ThrottleFetch", "FailTopics"});
    own->Read("FailDependencies", knobs.FailDependencies);
    own->Read("FetchSeconds", knobs.FetchSeconds);
    own->Read("FailFetch", knobs.FailFetch);
    own->Read("ThrottleFetch", knobs.ThrottleFetch);
    own->Read("FailTopics", knobs.FailTopics);
  }
  return knobs;
}

}  // namespace vantorel::desktop
