/*
 * Filters log lines by level, frames them with the seconds since the start, and maps language
 * numbers to two-letter codes. Init must run before those seconds mean anything, for they count
 * from the moment it works out. The level and that moment are atomics shared by all threads.
 */
#include "sdk/modules/threnvia/threnvia_logs.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "sdk/core/device/device_utils.h"

namespace vantorel::sdk::threnvia {

using namespace engine;

void ThrenviaLogs::Init(LogLevel level, double startTime) {
  // Works back from now: with a startTime of 12.5, a line written at once shows about 12.5
  // seconds.
  _startTicks = (Time::UtcNow() - TimeSpan::FromSeconds(startTime)).Ticks();
  SetLogLevel(level, false);
}

void ThrenviaLogs::SetLogLevel(LogLevel level, bool force) {
  // In a live app an unforced request gives Error, even when it asks for None.
  _level = !force && sdk::DeviceUtils::IsAppLive() ? LogLevel::Error : level;
}

std::string ThrenviaLogs::Format(std::string_view tag, std::string_view levelText, std::string_view message) {
  const double seconds = (Time::UtcNow() - DateTime::FromTicks(_startTicks)).TotalSeconds();
  return fmt::format("[{}-{}] [Fr:{}] {} | {}", "Threnvia", levelText, seconds, message, tag);
}

void ThrenviaLogs::Write(LogLevel level, std::string_view levelText, std::string_view message,
                         std::string_view tag) {
  // None marks Editor lines, which skip the filter.
  if (level != LogLevel::None && static_cast<int>(_level.load()) < static_cast<int>(level)) return;
  const LogSeverity severity = level == LogLevel::Error     ? LogSeverity::Error
                               : level == LogLevel::Warning ? LogSeverity::Warning
                                                            : LogSeverity::Info;
  Log::Write(severity, Format(tag, levelText, message));
}

void ThrenviaLogs::WriteException(std::string_view text) {
  if (_level.load() >= LogLevel::Error) Log::Write(LogSeverity::Error, text);
}

// The position in the table is the language number, so the order must stay: 14 gives "FR", while
// 44 and -1 fall outside and give "EN".
std::string LanguageHelper::Get2LetterISOCode(int language) {
  static constexpr std::array<const char*, 44> Codes = {
      "AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN", "ET", "FO", "FI", "FR",
      "DE", "EL", "IW", "HU", "IS", "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO",
      "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI", "CN", "TW", "EN", "EN"};
  return language >= 0 && language < static_cast<int>(Codes.size()) ? Codes[language] : "EN";
}

}  // namespace vantorel::sdk::threnvia
