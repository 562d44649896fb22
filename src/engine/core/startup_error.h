#pragma once

#include <stdexcept>

namespace vantorel::engine {

// A reason why the program cannot start: main prints the message, which is one line that names the flag
// or file at fault, and exits. Throw it while loading, before the scene is built; from a component's
// callback it would only be logged, like any other exception.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vantorel::engine
