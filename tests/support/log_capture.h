#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace vantorel::test {

// Collects the log, from all threads, for as long as it lives. Prints it when the test has failed.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  std::vector<std::string> Lines() const;
  std::vector<std::string> Warnings() const { return Lines(engine::LogSeverity::Warning); }
  std::vector<std::string> Errors() const { return Lines(engine::LogSeverity::Error); }
  // The number of lines, of any severity, that contain `text`.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  void Clear();

 private:
  std::vector<std::string> Lines(engine::LogSeverity severity) const;

  mutable std::mutex _mutex;
  std::vector<std::pair<engine::LogSeverity, std::string>> _lines;
  engine::Log::Sink _previous;
};

}  // namespace vantorel::test
