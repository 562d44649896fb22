/*
 * Loads the settings, installs the modules over them and prints what their checks report. A
 * runtime exists around the modules without a game being started, and it quits before they are
 * taken down.
 */
#include "playtest/integration_check.h"

#include <ostream>

#include <fmt/ostream.h>

#include "app/installed_modules.h"
#include "engine/core/clock.h"
#include "engine/core/startup_error.h"
#include "engine/scene/runtime.h"
#include "sdk/core/integration/integration_checker.h"
#include "sdk/core/settings/settings_file.h"

namespace voravelle {

using sdk::IntegrationCheckMessage;

namespace {

// Finds the check by its address among those that the bundles own, and gives "?" when none of them
// is it.
std::string_view NameOf(const sdk::ModuleTable& modules, const sdk::IIntegrationCheck* check) {
  for (const sdk::ModuleBundle& bundle : modules.Bundles()) {
    for (const sdk::IntegrationCheckClass& each : bundle.checks) {
      if (each.check.get() == check) return each.fullName;
    }
  }
  return "?";
}

}  // namespace

int RunIntegrationCheck(const Options& options, std::ostream& out) {
  // Neither the data folder nor the scenes: a check may run beside the game.
  engine::SteppedClock clock;
  engine::Runtime runtime(clock);
  sdk::SdkSetup setup = sdk::SdkSetup::Load(options.settings);
  if (!setup.settings)
    throw engine::StartupError(fmt::format("There is no {} to check.", sdk::SettingsFileName));
  vantorel::desktop::Journal journal(options.journal);
  // Held in an optional so that the modules can be destroyed by hand after the runtime has quit,
  // while the journal and the setup they were given still exist.
  std::optional<InstalledModules> modules;
  modules.emplace(setup, journal, std::nullopt);
  const std::vector<IntegrationCheckMessage> messages =
      sdk::IntegrationChecker::GetIntegrationMessages(*setup.settings, setup.package, setup.modules);
  bool hasError = false;
  for (const IntegrationCheckMessage& message : messages) {
    const bool isError = message.type == IntegrationCheckMessage::Type::Error;
    // Once set it stays set, so a later warning cannot hide an error.
    hasError |= isError;
    fmt::print(out, "{}: {}: {}\n", isError ? "Error" : "Warning",
               NameOf(setup.modules, message.integrationCheck), message.description);
  }
  out.flush();
  runtime.Quit();
  modules.reset();
  return hasError ? 1 : 0;
}

}  // namespace voravelle
