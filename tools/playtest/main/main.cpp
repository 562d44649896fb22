/*
 * Runs the integration check if the options ask for it, and otherwise plays a script from the
 * named file or, without one, from standard input.
 */
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "engine/core/startup_error.h"
#include "playtest/integration_check.h"
#include "playtest/playtest.h"

namespace voravelle {
namespace {

int RunScript(const Options& options) {
  if (options.integrationCheck) return RunIntegrationCheck(options, std::cout);
  std::ifstream file;
  if (!options.script.empty()) {
    file.open(options.script);
    // On some platforms a directory opens as a file without an error, so it is ruled out
    // separately.
    if (!file || std::filesystem::is_directory(options.script)) {
      throw engine::StartupError("The script " + options.script.string() + " cannot be read.");
    }
  }
  Playtest(options, std::cout).Run(file.is_open() ? file : std::cin);
  return 0;
}

}  // namespace
}  // namespace voravelle

int main(int argc, char** argv) {
  const voravelle::Program program{"playtest", "Plays Voravelle from a script, with no window.", true, true};
  return voravelle::RunProgram(program, argc, argv, voravelle::RunScript);
}
