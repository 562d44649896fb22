/*
 * Decides at start-up whether the local test runs and which cohort the player has. Initialize
 * first lines up the cohorts with the enumeration, then drops a saved cohort that no longer holds,
 * then works out whether the test is active, and only then assigns one. The cohort lives in the
 * save, while the active flag lives in the settings held here. Without settings the test stays off
 * and the saved cohort is left alone.
 */
#include "sdk/core/ab_test/ab_test_controller.h"

#include <algorithm>

#include "engine/core/random.h"
#include "sdk/core/device/device_utils.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/core/save/save_manager.h"
#include "sdk/core/user/user_utils.h"

namespace vantorel::sdk {

SaveDefinition ABTestControllerSave::Definition() {
  return {"Vantorel.ZividiruvAVE.Core.ABTest.ABTestControllerSave",
          SaveFieldType::Synced,
          {{"CurrentCohort", &ABTestControllerSave::CurrentCohort},
           {"PlayerVersion", &ABTestControllerSave::PlayerVersion},
           {"IsFirstAppLaunch", &ABTestControllerSave::IsFirstAppLaunch}}};
}

ABTestController::ABTestController(std::optional<ABTestSettings> settings, std::vector<ABTestEnum> enums,
                                   std::string appVersion)
    : _settings(std::move(settings)), _enums(std::move(enums)), _appVersion(std::move(appVersion)) {}

void ABTestController::Initialize() {
  if (!_settings) {
    SDKLog::Warning(
        "Can't find ABTestSettings file. Please check you have created the file using "
        "Assets/Create/Vantorel/AB Test Settings");
    return;
  }
  const bool inEditor = Phone::Current().Device().Platform() == RuntimePlatform::Editor;
  // Must come before the checks below, which read the cohort list that this rebuilds.
  if (_enums.size() == 1) _settings->CreateABCohorts(_enums.front());
  // The editor starts without a cohort on each run, so only the debug choice below can give it
  // one.
  if (inEditor || !IsSavedCohortValid()) SetCurrentCohort("");
  // Replaces the flag loaded with the settings: the test needs one enumeration, a cohort that is
  // on for this platform, and a listed country.
  _settings->isActive = _enums.size() == 1 && IsAnyActiveCohort() && IsInActiveCountry();
  if (!_enums.empty()) _defaultCohortName = _enums.front().DefaultValue;

  if (IsActive() && inEditor) {
    // IsActive must be asked first, because IsFirstAppLaunch uses up its flag. While the test is
    // off the flag survives, and the draw can still happen on a later launch.
    if (_settings->IsActiveDebug()) SetPlayerCohort(_settings->SelectedDebugCohort());
  } else if (IsActive() && IsFirstAppLaunch()) {
    SetPlayerCohort(RandomCohort());
  }
  SDKLog::Debug("{}", CurrentCohort());
}

std::string ABTestController::CurrentCohort() const { return Saved<ABTestControllerSave>().CurrentCohort; }

void ABTestController::SetCurrentCohort(std::string cohort) {
  SaveManager::Set(&ABTestControllerSave::CurrentCohort, std::move(cohort));
}

bool ABTestController::IsAnyActiveCohort() const { return _settings && !ActiveCohorts().empty(); }

bool ABTestController::IsFirstAppLaunch() {
  if (!Saved<ABTestControllerSave>().IsFirstAppLaunch) return false;
  SaveManager::Set(&ABTestControllerSave::IsFirstAppLaunch, false);
  return true;
}

void ABTestController::SetPlayerCohort(std::string cohort) {
  // Stored along with the cohort, or IsSavedCohortValid would reject it on the next launch.
  Saved<ABTestControllerSave>().PlayerVersion = _appVersion;
  SetCurrentCohort(std::move(cohort));
  SetThrenviaABData();
}

void ABTestController::SetThrenviaABData() {
  if (IsActive() && !CurrentCohort().empty()) OnCohortReported.Raise(_settings->testName, CurrentCohort());
}

// Reads the settings unchecked, so callers must know that they exist.
std::vector<std::string> ABTestController::ActiveCohorts() const {
  std::vector<std::string> names;
  for (const ABCohort& cohort : _settings->abCohorts) {
    if (DeviceUtils::IsIOS() ? cohort.isActiveOnIOS : cohort.isActiveOnAndroid)
      names.push_back(cohort.cohortName);
  }
  return names;
}

const PlatformSettings& ABTestController::Audience() const {
  return DeviceUtils::IsIOS() ? _settings->iosSettings : _settings->androidSettings;
}

// A player whose country is unknown stays out of the test.
bool ABTestController::IsInActiveCountry() const {
  const auto country = Helper::ParseCountry(UserUtils::GetLocaleCountry());
  return country && std::ranges::count(Audience().activeCountryCodes, *country) > 0;
}

bool ABTestController::IsSavedCohortValid() const {
  const ABTestControllerSave& save = Saved<ABTestControllerSave>();
  // The test for empty keeps a version that was never saved from matching an empty app version.
  return !save.PlayerVersion.empty() && save.PlayerVersion == _appVersion &&
         std::ranges::count(ActiveCohorts(), save.CurrentCohort) > 0;
}

std::string ABTestController::RandomCohort() const {
  const std::vector<std::string> cohorts = ActiveCohorts();
  // The test's share is split evenly. With userPercentForTest at 0.6 and three cohorts, each gets
  // 0.2: a draw of 0.35 takes the second, and one of 0.7 falls past the last and gives no cohort.
  const float share = Audience().userPercentForTest / static_cast<float>(cohorts.size());
  const float draw = engine::Random::Value();
  for (size_t i = 0; i < cohorts.size(); ++i) {
    if (draw < share * static_cast<float>(i + 1)) return cohorts[i];
  }
  return "";
}

}  // namespace vantorel::sdk
