/*
 * Forks a program whose standard streams are files in a temporary folder, so its output can be
 * read at any time without a pipe that could fill up. IsRunning collects the exit status and keeps
 * it in _status; Signal, Wait, FirstLine and the destructor all learn through it whether the child
 * has ended. The destructor asks the child to end, and kills it when the grace period runs out.
 */
#include "support/process/child_process.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantorel::test {
namespace {

// A child killed by SIGKILL, which is 9, gives 128 + 9 = 137.
constexpr int SignalStatusBase = 128;
// A program that itself exits with 127 cannot be told from one that did not start.
constexpr int NotStartedStatus = 127;
constexpr double GraceSeconds = 5;

std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& changes) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    // The name ends at the first '=', so "A=b=c" is the variable A. Changed names are left out
    // here and added below, so none appears twice.
    if (!changes.contains(text.substr(0, text.find('=')))) entries.push_back(text);
  }
  for (const auto& [name, value] : changes) {
    if (!value.empty()) entries.push_back(name + "=" + value);
  }
  return entries;
}

// The pointers lead into `texts`, which must stay alive and unchanged while they are used. The
// null at the end is what exec needs to find the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

bool Redirect(int stream, const char* file, int flags) {
  // The opened descriptor closes at exec, while the copy made by dup2 stays open. If open fails,
  // dup2 gets -1 and fails too, so one check covers both.
  return dup2(open(file, flags | O_CLOEXEC, 0600), stream) >= 0;
}

}  // namespace

std::string ProgramPath(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool Eventually(const std::function<bool()>& condition, double maxSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  // The condition is tried before the clock is read, so it gets at least one try even with no time
  // allowed.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

ChildProcess::ChildProcess(std::vector<std::string> command, const Setup& setup) {
  _folder.Write("stdin", setup.input);
  // The test may have threads, so all that allocates is done before the fork.
  std::vector<std::string> environment = EnvironmentWith(setup.environment);
  const std::vector<char*> arguments = Pointers(command);
  const std::vector<char*> variables = Pointers(environment);

  _id = fork();
  if (_id < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (_id > 0) return;
  // Linux ties this signal to the thread that forked, so the child is killed when that thread
  // ends, even if the test program runs on.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The file names are relative, so the change of folder must come first.
  if (chdir(_folder.Path().c_str()) == 0 && Redirect(STDIN_FILENO, "stdin", O_RDONLY) &&
      Redirect(STDOUT_FILENO, "stdout", O_WRONLY | O_CREAT) &&
      Redirect(STDERR_FILENO, "stderr", O_WRONLY | O_CREAT)) {
    execvpe(arguments.front(), arguments.data(), variables.data());
  }
  // Unlike exit, this runs none of the exit handlers and flushes none of the buffers that were
  // copied from the test.
  _exit(NotStartedStatus);
}

ChildProcess::~ChildProcess() {
  Signal(SIGTERM);
  if (Eventually([this] { return !IsRunning(); }, GraceSeconds)) return;
  Signal(SIGKILL);
  waitpid(_id, nullptr, 0);
}

bool ChildProcess::IsRunning() {
  // The status can be collected only once, and the system may then reuse the id. Keeping it stops
  // a second wait, and stops Signal from reaching a stranger.
  if (int status = 0; !_status && waitpid(_id, &status, WNOHANG) == _id) {
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : SignalStatusBase + WTERMSIG(status);
  }
  return !_status;
}

void ChildProcess::Signal(int signal) {
  if (IsRunning()) kill(_id, signal);
}

std::optional<std::string> ChildProcess::FirstLine(double maxSeconds) {
  std::string output;
  const bool hasLine = Eventually(
      [&] {
        output = Output();
        return output.find('\n') != std::string::npos || !IsRunning();
      },
      maxSeconds);
  // A child that wrote its line and ended between the two looks above has it in what it wrote.
  if (hasLine) output = Output();
  const size_t end = output.find('\n');
  if (!hasLine || end == std::string::npos) return std::nullopt;
  return output.substr(0, end);
}

std::string ChildProcess::OutputOf(std::vector<std::string> command) {
  // Taken now, because the command is moved away before the name is needed for the error.
  const std::string name = command.front();
  ChildProcess program(std::move(command));
  if (program.Wait() != 0) throw std::runtime_error(name + " failed: " + program.Errors());
  return program.Output();
}

int ChildProcess::Wait() {
  if (!Eventually([this] { return !IsRunning(); }))
    throw std::runtime_error("A program did not end: " + Errors());
  return *_status;
}

}  // namespace vantorel::test
