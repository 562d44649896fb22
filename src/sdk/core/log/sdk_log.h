// The logger of the SDK's core and of its modules. Safe from any thread.
//
//   SDKLog::Info("Changed from {} to {}", before, after);    tagged with the calling function's name
//   SDKLog::Info({"Started {}.", "Initialize"}, name);       tagged "Initialize"; for lambdas and helpers
//
// Arguments are written as ToText writes them, and only once the level has let the message through.
#pragma once

#include <atomic>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "sdk/core/log/log_level.h"
#include "sdk/core/text/to_text.h"

namespace vantorel::sdk {

// What a logged exception writes: its own text, and nothing for what is no exception.
template <class Message>
std::string_view ExceptionText(const Message& message) {
  if constexpr (std::is_base_of_v<std::exception, Message>) {
    return message.what();
  } else {
    return "";
  }
}

// A message with a place, "{}" or "{0}", for each argument, and its tag.
template <size_t ArgumentCount>
struct LogMessage {
  consteval LogMessage(const char* text, const char* tag = __builtin_FUNCTION()) : text(text), tag(tag) {
    size_t places = 0;
    for (char character : this->text) places += character == '{';
    if (places != ArgumentCount) throw "One place for each argument; a tag goes in braces with the text.";
  }

  std::string_view text;
  std::string_view tag;
};

class SDKLog {
 public:
  static LogLevel GetLogLevel() { return _level; }
  static bool IsEnabled(LogLevel level) { return _level >= level; }
  // Unless it is forced, an app that was installed from a store logs errors only.
  static void SetLogLevel(LogLevel level, bool force);
  // How SetLogLevel learns that; without a check the app is not live.
  static void SetLiveAppCheck(bool (*isAppLive)()) { _isAppLive = isAppLive; }

  template <class... Args>
  static void Debug(LogMessage<sizeof...(Args)> message, const Args&... args) {
    if (IsEnabled(LogLevel::Debug))
      Write(LogLevel::Debug, Fill(message.text, {ToText(args)...}), message.tag);
  }
  template <class... Args>
  static void Info(LogMessage<sizeof...(Args)> message, const Args&... args) {
    if (IsEnabled(LogLevel::Info)) Write(LogLevel::Info, Fill(message.text, {ToText(args)...}), message.tag);
  }
  template <class... Args>
  static void Warning(LogMessage<sizeof...(Args)> message, const Args&... args) {
    if (!IsEnabled(LogLevel::Warning)) return;
    Write(LogLevel::Warning, Fill(message.text, {ToText(args)...}), message.tag);
  }
  template <class... Args>
  static void Error(LogMessage<sizeof...(Args)> message, const Args&... args) {
    if (IsEnabled(LogLevel::Error))
      Write(LogLevel::Error, Fill(message.text, {ToText(args)...}), message.tag);
  }
  // The exception's own text as an error, unformatted: neither prefix nor tag. Anything other than an
  // exception is an empty one, and writes an empty error.
  template <class Message>
  static void Exception(const Message& exception, std::string_view /*tag*/ = __builtin_FUNCTION()) {
    WriteException(ExceptionText(exception));
  }
  // Written whatever the level.
  static void Editor(std::string_view message, std::string_view tag = __builtin_FUNCTION());

  // For a level, a text or a tag that is only known at run time.
  static void Write(LogLevel level, std::string_view message, std::string_view tag = __builtin_FUNCTION());

  // The debug line of a dummy platform's operation: SDKLog::DummyCall(__func__, first, second).
  template <class... Args>
  static void DummyCall(std::string_view operation, const Args&... args) {
    if (IsEnabled(LogLevel::Debug)) WriteDummyCall(operation, {ToText(args)...});
  }

 private:
  using Texts = std::initializer_list<std::string>;

  static std::string Fill(std::string_view text, Texts arguments);
  static void WriteException(std::string_view text);
  static void WriteDummyCall(std::string_view operation, Texts arguments);

  static inline std::atomic<LogLevel> _level = LogLevel::Error;
  static inline std::atomic<bool (*)()> _isAppLive = nullptr;
};

}  // namespace vantorel::sdk
