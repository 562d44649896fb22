#include "desktop/ads/ad_stand_in.h"

#include "desktop/next_frame.h"
#include "engine/io/network.h"

namespace vantorel::desktop {

using namespace engine;

void AdStandIn::ReadKnobs(const std::vector<JsonReader>& desktopSections) {
  for (const JsonReader& section : desktopSections) {
    const auto own = section.Find(_description.settingsKey);
    if (!own) continue;
    own->AllowOnly(_description.knobNames);
    own->Read("AnswerSeconds", knobs.AnswerSeconds);
    own->Read("AdSeconds", knobs.AdSeconds);
    own->Read("Ecpm", knobs.Ecpm);
    own->Read("FailStart", knobs.FailStart);
    own->Read("NoFill", knobs.NoFill);
    own->Read("FailShows", knobs.FailShows);
  }
}

// Asked afresh each time, so a changed knob or a lost network counts from the next load.
bool AdStandIn::HasFill() const { return Network::IsReachable() && !knobs.NoFill; }

void AdStandIn::Answer(std::function<void()> action) const {
  AfterRealSeconds(knobs.AnswerSeconds, std::move(action));
}

}  // namespace vantorel::desktop
