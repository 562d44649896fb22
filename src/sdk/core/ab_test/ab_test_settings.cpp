/*
 * Loads the test's settings from a JSON resource and fits their cohorts to the game's enumeration.
 * Load fills the records through the ReadFields overloads; CreateABCohorts then rebuilds the
 * cohort list and the debug names, which SelectedDebugCohort picks from.
 */
#include "sdk/core/ab_test/ab_test_settings.h"

#include <algorithm>

#include "engine/io/resources.h"
#include "sdk/core/settings/record_reader.h"

namespace vantorel::sdk {

using namespace engine;

static void ReadFields(RecordReader& reader, ABCohort& record) {
  VANTOREL_FIELD(isActiveOnIOS);
  VANTOREL_FIELD(isActiveOnAndroid);
  VANTOREL_FIELD(cohortName);
  VANTOREL_FIELD(isRequired);
}

static void ReadFields(RecordReader& reader, PlatformSettings& record) {
  VANTOREL_FIELD(userPercentForTest);
  const auto codes = reader.Take("activeCountryCodes");
  // A missing list adds no countries, and with none listed the controller keeps the test off.
  if (!codes) return;
  for (const JsonReader& code : codes->Items()) {
    const auto country = Helper::ParseCountry(code.As<std::string>());
    if (!country) code.Fail("expected a country's two-letter code");
    record.activeCountryCodes.push_back(*country);
  }
}

static void ReadFields(RecordReader& reader, ABTestSettings& record) {
  VANTOREL_FIELD(isActive);
  VANTOREL_FIELD(testName);
  VANTOREL_FIELD(abCohorts);
  VANTOREL_FIELD(iosSettings);
  VANTOREL_FIELD(androidSettings);
  VANTOREL_FIELD(cohortNamesForDebug);
  VANTOREL_FIELD(selectedDebugCohortIndex);
}

std::optional<ABTestSettings> ABTestSettings::Load() {
  const auto asset = Resources::Find("ABTestSettings");
  if (!asset) return std::nullopt;
  ABTestSettings settings;
  ReadValue(JsonReader::FromFile(*asset), settings);
  return settings;
}

void ABTestSettings::CreateABCohorts(const ABTestEnum& cohorts) {
  // The old list is only looked up by name from here on. If it held A and B and the enumeration
  // has B and C, B keeps its platform flags, C starts with the defaults and A is gone.
  const std::vector<ABCohort> before = std::exchange(abCohorts, {});
  // Takes index 0, so the first member of the enumeration is at 1.
  cohortNamesForDebug = {"No Debug"};
  for (const EnumNames::Member& member : cohorts.names->Members()) {
    const auto old = std::ranges::find(before, member.name, &ABCohort::cohortName);
    abCohorts.push_back(old == before.end() ? ABCohort{.cohortName = member.name} : *old);
    abCohorts.back().isRequired = member.name == cohorts.DefaultValue;
    cohortNamesForDebug.push_back(member.name);
  }
}

std::string ABTestSettings::SelectedDebugCohort() const {
  // A negative index turns into a huge one here, so the one comparison below catches both ends and
  // gives an empty name.
  const auto index = static_cast<size_t>(selectedDebugCohortIndex);
  return index < cohortNamesForDebug.size() ? cohortNamesForDebug[index] : "";
}

}  // namespace vantorel::sdk
