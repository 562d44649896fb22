#pragma once

#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

// Thresholds, not flags: a message is written when the current level is at least its own.
enum class LogLevel { None = 0, Error = 1, Warning = 2, Info = 4, Debug = 8 };
VANTOREL_ENUM_NAMES(LogLevel, None, Error, Warning, Info, Debug)

}  // namespace vantorel::sdk
