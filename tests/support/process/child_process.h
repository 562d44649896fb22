// Another program, run from a test. It never outlives its ChildProcess, nor the test program.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/temp_folder.h"

namespace vantorel::test {

// The path of one of the project's programs, which are built beside the test programs.
std::string ProgramPath(std::string_view name);

// Asks again and again, in real time; false when `condition` has not come to hold.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, double maxSeconds = 120);

class ChildProcess {
 public:
  struct Setup {
    // Changes to the test's own environment; an empty value takes the variable away.
    std::map<std::string, std::string> environment;
    std::string input;
  };

  // The program is a path, or a name on the PATH. It starts in an empty folder of its own.
  explicit ChildProcess(std::vector<std::string> command) : ChildProcess(std::move(command), Setup()) {}
  ChildProcess(std::vector<std::string> command, const Setup& setup);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool IsRunning();
  void Signal(int signal);
  // The exit status, or 128 plus the signal that ended it. Throws when it does not end.
  int Wait();

  // All that it has written so far.
  std::string Output() const { return _folder.Read("stdout"); }
  std::string Errors() const { return _folder.Read("stderr"); }
  // Waits for its first whole line, without the line's end; none when it ends or waits too long first.
  std::optional<std::string> FirstLine(double maxSeconds = 60);

  // Runs a command to its end and gives its output. Throws when it fails.
  static std::string OutputOf(std::vector<std::string> command);

 private:
  TempFolder _folder;
  pid_t _id = 0;
  std::optional<int> _status;
};

}  // namespace vantorel::test
