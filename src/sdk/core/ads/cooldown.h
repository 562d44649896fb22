#pragma once

#include <string_view>

#include "engine/core/time.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

// A least distance between ads, in seconds of real time. It runs from its construction.
struct Cooldown {
  // Negative once it has run out.
  float Left() const {
    return length - static_cast<float>(engine::Time::RealtimeSinceStartup() - restartedAt);
  }
  bool IsOver() const { return Left() <= 0; }
  void Restart() { restartedAt = engine::Time::RealtimeSinceStartup(); }

  // Refuses a negative length, with an error that names the cooldown.
  bool SetLength(float seconds, std::string_view name, std::string_view tag) {
    const bool isValid = seconds >= 0;
    if (isValid) {
      length = seconds;
    } else {
      SDKLog::Write(LogLevel::Error,
                    fmt::format("{} cooldown tried to be set as {} but must be >= 0.", name, seconds), tag);
    }
    return isValid;
  }

  float length = 0;
  double restartedAt = engine::Time::RealtimeSinceStartup();
};

}  // namespace vantorel::sdk
