/*
 * Fills a new ZividiruvAVESave from the old preference keys, so that a player's first session is
 * not counted again, and lists its fields for the save system.
 */
#include "sdk/core/zividiruv_ave_save.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "sdk/core/settings/settings.h"
#include "sdk/core/user/user_utils.h"
#include "sdk/core/zividiruv_ave.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

// Text that is no number gives nullopt, and each caller picks its own fallback: the present moment
// for the date, 0 for the number.
std::optional<int64_t> LegacyNumber(std::string_view key) { return ParseInt64(Preferences::GetString(key)); }

DateTime LegacyFirstSessionDateTime() {
  const auto ticks = LegacyNumber("ZividiruvAVE_FirstSessionDateTime");
  return ticks ? DateTime::FromTicks(*ticks) : Time::UtcNow();
}

// The key gained first the user's id and then the server's name; the newest form that exists counts.
bool LegacyFirstSessionFlag() {
  // Without settings the server part is empty and the newest key just ends in "_".
  const Settings* settings = ZividiruvAVE::GetSettings();
  const std::string oldestKey = "ZividiruvAVE_AnalyticsFirstSessionFlag";
  const std::string userKey = oldestKey + "_" + UserUtils::ConstantUserId();
  const std::string serverKey = userKey + "_" + (settings ? settings->SelectedVantorelBackendServerName : "");
  // Each read is the default of the next newer one, so an existing newer value wins even when it
  // is 0. With only the oldest key at 1 the result is true; with the user key at 0 as well it is
  // false.
  return Preferences::GetInt(serverKey, Preferences::GetInt(userKey, Preferences::GetInt(oldestKey))) > 0;
}

}  // namespace

ZividiruvAVESave::ZividiruvAVESave()
    : FirstSessionDateTime(LegacyFirstSessionDateTime()),
      FirstSessionTime(LegacyNumber("ZividiruvAVE_FirstSessionTime").value_or(0)),
      FirstSessionFlagData(LegacyFirstSessionFlag()),
      LastExperimentID(Preferences::GetString("ZividiruvAVE_LastExperimentID")) {}

// The names are text of their own, so renaming a C++ member does not change them.
SaveDefinition ZividiruvAVESave::Definition() {
  return {"Vantorel.ZividiruvAVE.Core.ZividiruvAVESave",
          SaveFieldType::Synced,
          {{"FirstSessionDateTime", &ZividiruvAVESave::FirstSessionDateTime},
           {"FirstSessionTime", &ZividiruvAVESave::FirstSessionTime},
           {"FirstSessionFlagData", &ZividiruvAVESave::FirstSessionFlagData},
           {"LastExperimentID", &ZividiruvAVESave::LastExperimentID}}};
}

}  // namespace vantorel::sdk
