/*
 * Diverts the engine's log into a list, and puts the earlier sink back at the end. Captures may
 * therefore nest, if they are destroyed in the reverse order of their creation.
 */
#include "support/log_capture.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace vantorel::test {

using engine::Log;
using engine::LogSeverity;

LogCapture::LogCapture() {
  _previous = Log::SetSink([this](LogSeverity severity, std::string_view message) {
    const std::lock_guard lock(_mutex);
    _lines.emplace_back(severity, message);
  });
}

LogCapture::~LogCapture() {
  // The earlier sink must be back before the replay, or the lines would be captured again instead
  // of printed.
  Log::SetSink(std::move(_previous));
  if (!testing::Test::HasFailure()) return;
  for (const auto& [severity, line] : _lines) Log::Write(severity, line);
}

std::vector<std::string> LogCapture::Lines() const {
  const std::lock_guard lock(_mutex);
  std::vector<std::string> lines;
  for (const auto& entry : _lines) lines.push_back(entry.second);
  return lines;
}

std::vector<std::string> LogCapture::Lines(LogSeverity severity) const {
  const std::lock_guard lock(_mutex);
  std::vector<std::string> lines;
  for (const auto& entry : _lines) {
    if (entry.first == severity) lines.push_back(entry.second);
  }
  return lines;
}

// Counts lines, not occurrences: a line that has the text twice counts once, and an empty text
// matches every line.
int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(Lines(), [text](const auto& line) { return line.find(text) != line.npos; }));
}

void LogCapture::Clear() {
  const std::lock_guard lock(_mutex);
  _lines.clear();
}

}  // namespace vantorel::test
