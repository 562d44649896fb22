// A local A/B test: the game declares the cohorts as an enumeration, and the asset "ABTestSettings" says who
// takes part.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/core/ab_test/countries.h"
#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

// The game's enumeration of cohorts: `ABTestEnum::Of(Cohort::Control)` names it and its default.
struct ABTestEnum {
  template <NamedEnum Enum>
  static ABTestEnum Of(Enum defaultCohort) {
    return {&NamesOf(defaultCohort), NameOf(defaultCohort)};
  }

  const EnumNames* names = nullptr;
  std::string DefaultValue;
};

struct ABCohort {
  bool isActiveOnIOS = false;
  bool isActiveOnAndroid = false;
  std::string cohortName;
  // Whether it is the default cohort.
  bool isRequired = false;
};

struct PlatformSettings {
  // The share of players that enter the test, from 0 to 1.
  float userPercentForTest = 0;
  std::vector<Helper::Countries> activeCountryCodes;
};

struct ABTestSettings {
  // None without the asset. Throws StartupError for a faulty one.
  static std::optional<ABTestSettings> Load();

  // Makes the cohorts those of the enumeration, in its order; one that was there keeps its two switches.
  void CreateABCohorts(const ABTestEnum& cohorts);

  bool IsActiveDebug() const { return selectedDebugCohortIndex != 0; }
  // Empty when the index is outside the list.
  std::string SelectedDebugCohort() const;

  // Worked out anew at each start.
  bool isActive = false;
  std::string testName;
  std::vector<ABCohort> abCohorts;
  PlatformSettings iosSettings;
  PlatformSettings androidSettings;
  // "No Debug", then the cohorts. The selected one is forced on the player in the editor.
  std::vector<std::string> cohortNamesForDebug;
  int selectedDebugCohortIndex = 0;
};

}  // namespace vantorel::sdk
