// The flags and the way of failing that the game and playtest share.
#pragma once

#include <functional>

#include "app/options.h"

namespace voravelle {

struct Program {
  const char* name = "";
  const char* description = "";
  bool takesScript = false;
  bool offersIntegrationCheck = false;
};

// Reads the command line and returns the exit status: that of `run`, 0 after --help or --version, 2 for a
// wrong flag or value, and 1 when `run` throws. A failure is one line on standard error.
int RunProgram(const Program& program, int argc, const char* const* argv,
               const std::function<int(const Options&)>& run);

}  // namespace voravelle
