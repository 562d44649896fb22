// Puts the player in one cohort of the game's local A/B test. The cohort is drawn once for each install, and
// is lost, not drawn again, when the app's version changes or the cohort is switched off. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/io/preferences.h"
#include "sdk/core/ab_test/ab_test_settings.h"
#include "sdk/core/save/save_definition.h"

namespace vantorel::sdk {

struct ABTestControllerSave {
  std::string CurrentCohort = engine::Preferences::GetString("ABTestPlayerCohort");
  // The app's version when the cohort was assigned.
  std::string PlayerVersion = engine::Preferences::GetString("ABTestPlayerVersion");
  bool IsFirstAppLaunch = !engine::Preferences::HasKey("IsFirstAppLaunchABTest");

  static SaveDefinition Definition();
};

class ABTestController {
 public:
  // A test runs only with settings and with exactly one enumeration.
  ABTestController(std::optional<ABTestSettings> settings, std::vector<ABTestEnum> enums,
                   std::string appVersion);

  void Initialize();

  // Empty when the player is in none.
  std::string CurrentCohort() const;
  void SetCurrentCohort(std::string cohort);
  const std::string& DefaultCohortName() const { return _defaultCohortName; }
  bool IsAnyActiveCohort() const;
  // True once for each install.
  bool IsFirstAppLaunch();

  // Also notes the app's version and reports the cohort.
  void SetPlayerCohort(std::string cohort);
  // Does nothing while no test runs.
  template <NamedEnum Cohort>
  void SetPlayerCohort(Cohort cohort) {
    if (IsActive()) SetPlayerCohort(NameOf(cohort));
  }
  // Raises OnCohortReported, when a test runs and the player is in a cohort.
  void SetThrenviaABData();

  // With the test's name and the cohort.
  engine::Event<const std::string&, const std::string&> OnCohortReported;

 private:
  bool IsActive() const { return _settings && _settings->isActive; }
  std::vector<std::string> ActiveCohorts() const;
  const PlatformSettings& Audience() const;
  bool IsInActiveCountry() const;
  bool IsSavedCohortValid() const;
  std::string RandomCohort() const;

  std::optional<ABTestSettings> _settings;
  std::vector<ABTestEnum> _enums;
  std::string _appVersion;
  std::string _defaultCohortName;
};

}  // namespace vantorel::sdk
