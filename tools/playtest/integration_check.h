// What the installed modules find wrong in their settings, for whoever prepares a build.
#pragma once

#include <iosfwd>

#include "app/options.h"

namespace voravelle {

// Loads the settings and the modules as the game does, without starting it, and prints one line a message:
// its type, its check and what it says. Returns 1 when a message is an error, else 0. Throws StartupError.
int RunIntegrationCheck(const Options& options, std::ostream& out);

}  // namespace voravelle
