/*
 * Lets a message through if the current level allows it and hands it to the engine's log as a line
 * with level, time and tag. Write is the usual gate; Editor goes round it, and WriteException
 * keeps the gate but skips the line's format.
 */
#include "sdk/core/log/sdk_log.h"

#include <fmt/args.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

void WriteLine(LogSeverity severity, std::string_view levelText, std::string_view message,
               std::string_view tag) {
  Log::Write(severity, fmt::format("[{0}-{1}] [Fr:{2}] {3} | {4}", "Vantorel", levelText,
                                   Time::LocalNow().Format("HH:mm:ss"), message, tag));
}

// The engine's log gets Debug messages as Info; only the level's text in the line tells them
// apart.
LogSeverity SeverityOf(LogLevel level) {
  if (level <= LogLevel::Error) return LogSeverity::Error;
  return level == LogLevel::Warning ? LogSeverity::Warning : LogSeverity::Info;
}

}  // namespace

void SDKLog::SetLogLevel(LogLevel level, bool force) {
  // Loaded once, so the null test and the call use the same pointer even if another thread
  // replaces it.
  const auto isAppLive = _isAppLive.load();
  _level = !force && isAppLive && isAppLive() ? LogLevel::Error : level;
}

void SDKLog::WriteException(std::string_view text) {
  if (IsEnabled(LogLevel::Error)) Log::Write(LogSeverity::Error, text);
}

void SDKLog::Editor(std::string_view message, std::string_view tag) {
  WriteLine(LogSeverity::Info, "EDITOR", message, tag);
}

void SDKLog::Write(LogLevel level, std::string_view message, std::string_view tag) {
  if (IsEnabled(level)) WriteLine(SeverityOf(level), ToUpper(NameOf(level)), message, tag);
}

std::string SDKLog::Fill(std::string_view text, Texts arguments) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  // Views are enough, as the arguments outlive the formatting below.
  for (const std::string& argument : arguments) store.push_back(std::string_view(argument));
  return fmt::vformat(text, store);
}

void SDKLog::WriteDummyCall(std::string_view operation, Texts arguments) {
  // Logout gives "without params", SetLanguage("en") "with en params".
  const std::string given = arguments.size() == 0 ? "without" : "with " + Join(arguments, ", ");
  Write(LogLevel::Debug, fmt::format("Dummy {} triggered {} params.", operation, given), operation);
}

}  // namespace vantorel::sdk
