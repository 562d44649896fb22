// The program's log: standard error, unless a sink replaces it. Safe from any thread.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace vantorel::engine {

enum class LogSeverity { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogSeverity, std::string_view)>;

  // Writes `message` as it is; braces in it mean nothing.
  static void Write(LogSeverity severity, std::string_view message);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogSeverity::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogSeverity::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogSeverity::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  // Returns the previous sink; an empty one stands for standard error. A sink is called for one message
  // at a time and must not log.
  static Sink SetSink(Sink sink);
};

// Logs the exception that is being handled, as an error that names `where`.
void LogCurrentException(std::string_view where);

// Runs `action`; an exception that escapes it is logged and goes no further.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
  try {
    action();
  } catch (...) {
    LogCurrentException(where);
  }
}

}  // namespace vantorel::engine
