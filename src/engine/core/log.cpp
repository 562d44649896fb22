/*
 * Passes each message, under one lock, to the current sink, or to standard error while the sink is
 * empty. The same lock guards the swap of sinks, so SetSink waits for a message in progress and
 * the old sink gets no message after it returns.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace vantorel::engine {
namespace {

std::mutex logMutex;
Log::Sink logSink;

const char* Label(LogSeverity severity) {
  switch (severity) {
    case LogSeverity::Info: return "info";
    case LogSeverity::Warning: return "warning";
    case LogSeverity::Error: break;
  }
  return "error";
}

}  // namespace

void Log::Write(LogSeverity severity, std::string_view message) {
  // Held while the sink runs, so a sink that logged would lock this mutex again on its own thread.
  const std::lock_guard lock(logMutex);
  if (logSink) {
    logSink(severity, message);
  } else {
    // A string_view need not end in a zero byte, so the precision bounds what is read.
    std::fprintf(stderr, "%s: %.*s\n", Label(severity), static_cast<int>(message.size()), message.data());
  }
}

Log::Sink Log::SetSink(Sink sink) {
  const std::lock_guard lock(logMutex);
  return std::exchange(logSink, std::move(sink));
}

void LogCurrentException(std::string_view where) {
  try {
    throw;
  } catch (const std::exception& exception) {
    Log::Error("Exception in {}: {}", where, exception.what());
  } catch (...) {
    Log::Error("Exception of an unknown type in {}.", where);
  }
}

}  // namespace vantorel::engine
