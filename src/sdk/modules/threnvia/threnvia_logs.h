// The analytics client's own logger, its constants and its small helpers. The logger is safe from any
// thread; only the main thread changes its level.
#pragma once

#include <atomic>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/date_time.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk::threnvia {

struct Constants {
  static constexpr const char* CACHE_DIR = "ThrenviaCache";
  // CACHE_DIR joined with "Events".
  static constexpr const char* EVENT_CACHE_DIR = "ThrenviaCache/Events";
  static constexpr const char* SESSION_COUNT_CACHE_KEY = "THRENVIA_SESSIONCOUNT";
  static constexpr const char* LAUNCH_COUNT_CACHE_KEY = "THRENVIA_LAUNCHCOUNT";
  static constexpr const char* USERNAME_CACHE_KEY = "THRENVIA_USERNAME";
};

enum class InitializationStatus : int32_t { None = 0, InProgress = 1, Successful = 2, Failed = 3 };
enum class Environment : int32_t { Development = 0, Production = 1 };

// Lines look like "[Threnvia-WARNING] [Fr:95.25] Error when sending events | AmazonEventTracker", the
// number being the seconds since the application started. A live store build logs errors only.
class ThrenviaLogs {
 public:
  using LogLevel = sdk::LogLevel;

  static void Init(LogLevel level, double startTime);
  static void SetLogLevel(LogLevel level, bool force);
  static LogLevel GetLogLevel() { return _level; }

  template <class Message>
  static void Debug(const Message& message, std::string_view tag) {
    Write(LogLevel::Debug, "DEBUG", Text(message), tag);
  }
  template <class Message>
  static void Info(const Message& message, std::string_view tag) {
    Write(LogLevel::Info, "INFO", Text(message), tag);
  }
  template <class Message>
  static void Warning(const Message& message, std::string_view tag) {
    Write(LogLevel::Warning, "WARNING", Text(message), tag);
  }
  template <class Message>
  static void Error(const Message& message, std::string_view tag) {
    Write(LogLevel::Error, "ERROR", Text(message), tag);
  }
  // The exception's own text as an error, unformatted: neither the line's frame nor the tag. Anything other
  // than an exception is an empty one, and writes an empty error.
  template <class Message>
  static void Exception(const Message& exception, std::string_view /*tag*/) {
    WriteException(sdk::ExceptionText(exception));
  }
  // Whatever the level.
  template <class Message>
  static void Editor(const Message& message, std::string_view tag) {
    Write(LogLevel::None, "EDITOR", Text(message), tag);
  }

  static std::string Format(std::string_view tag, std::string_view levelText, std::string_view message);

 private:
  template <class Message>
  static std::string Text(const Message& message) {
    return fmt::format("{}", message);
  }
  static void Write(LogLevel level, std::string_view levelText, std::string_view message,
                    std::string_view tag);
  static void WriteException(std::string_view text);

  static inline std::atomic<LogLevel> _level = LogLevel::Error;
  static inline std::atomic<int64_t> _startTicks = 0;
};

struct LanguageHelper {
  // The engine's system-language number; numbers outside the table give "EN".
  static std::string Get2LetterISOCode(int language);
};

struct TextConversionExtensions {
  static std::optional<std::string> ConvertByteToString(const std::optional<std::string>& bytes) {
    return bytes;
  }
  static std::optional<std::string> StringToBytes(const std::optional<std::string>& text) { return text; }
};

}  // namespace vantorel::sdk::threnvia
