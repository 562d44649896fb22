#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace vantorel::test {

// Another program, whose standard output can be read. It is killed with this object, and with the thread
// that started it.
class ChildProcess {
 public:
  // The first word is the program: a path, or a name to look for in PATH.
  explicit ChildProcess(const std::vector<std::string>& command);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Waits for a whole line, and gives it without its end; none once the output is closed.
  std::optional<std::string> ReadLine();
  // With SIGKILL. What it had written can still be read.
  void Kill();
  // The exit status; -1 after a signal.
  int Wait();

  // Runs a command to its end and gives its output. Throws when it fails.
  static std::string OutputOf(const std::vector<std::string>& command);

 private:
  pid_t _id = 0;
  std::optional<int> _status;
  std::FILE* _output = nullptr;
};

}  // namespace vantorel::test
