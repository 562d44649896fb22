/*
 * Forks a program with its standard output on a pipe and reads that through a stdio stream. The
 * exit status is collected once and kept, and both killing and waiting rely on it. The destructor
 * kills and reaps the child before it closes the stream.
 */
#include "support/child_process.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantorel::test {

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0 || (_id = fork()) < 0)
    throw std::runtime_error("Cannot start " + command[0]);
  if (_id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copy made by dup2 lacks the close-on-exec flag, so it alone survives into the program.
    dup2(ends[1], STDOUT_FILENO);
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
  // While this end stayed open here, reading would never reach the end of the output.
  close(ends[1]);
  _output = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
  Kill();
  std::fclose(_output);
}

std::optional<std::string> ChildProcess::ReadLine() {
  std::string line;
  for (int c = 0; (c = std::fgetc(_output)) != EOF; line += static_cast<char>(c)) {
    if (c == '\n') return line;
  }
  return std::nullopt;
}

void ChildProcess::Kill() {
  // After the child is reaped its id may belong to another process, so it is signalled only before
  // that.
  if (!_status) kill(_id, SIGKILL);
  Wait();
}

int ChildProcess::Wait() {
  if (int status = 0; !_status) {
    waitpid(_id, &status, 0);
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return *_status;
}

std::string ChildProcess::OutputOf(const std::vector<std::string>& command) {
  ChildProcess child(command);
  std::string output;
  // Read to the end before waiting: a child that fills the pipe would otherwise block forever.
  for (int c = 0; (c = std::fgetc(child._output)) != EOF;) output += static_cast<char>(c);
  if (child.Wait() != 0) throw std::runtime_error(command[0] + " failed: " + output);
  return output;
}

}  // namespace vantorel::test
