#include "desktop/ads/ad_stand_in.h"

#include "engine/io/network.h"
#include "engine/scene/runtime.h"
#include "engine/scene/waits.h"

namespace vantorel::desktop {

using namespace engine;

namespace {

class RoutineHost final : public Component {};

Routine CallLater(double seconds, std::function<void()> action) {
  co_await WaitForRealSeconds(seconds);
  action();
}

}  // namespace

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

bool AdStandIn::HasFill() const { return Network::IsReachable() && !knobs.NoFill; }

RoutineHandle AdStandIn::Run(Routine routine) {
  if (!_host) {
    _host = &Runtime::Current()
                 .SystemLayer()
                 .CreateObject(std::string(_description.settingsKey))
                 .AddComponent<RoutineHost>();
  }
  return _host->StartRoutine(std::move(routine));
}

void AdStandIn::Later(std::function<void()> action, double seconds) {
  Run(CallLater(seconds, std::move(action)));
}

}  // namespace vantorel::desktop
