// Tells the maker's server of one paid impression: a GET whose query has twenty pairs (docs/formats.md).
// Nothing is stored, so a report that is under way when the app ends is lost. Main thread only.
#pragma once

#include "engine/scene/task.h"
#include "sdk/core/ad_records/ad_records.h"
#include "sdk/core/settings/settings.h"

namespace vantorel::sdk {

// Tries up to three times, a minute of real time apart; not at all when the settings name no endpoint.
// `settings` must outlive the routine.
engine::Routine SendImpressionToServer(const Settings* settings, AdInfo adInfo);

}  // namespace vantorel::sdk
