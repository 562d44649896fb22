// The game's way to the SDK's analytics manager. Without the SDK, the calls do nothing. Main thread only.
#pragma once

#include <string>
#include <variant>

#include "game/namespaces.h"

namespace voravelle {

class AnalyticsHelper {
 public:
  using Value = std::variant<int, float, std::string>;

  static void LogGenericEvent(const std::string& eventName);
  static void LogGenericEventWithParams(const std::string& eventName, const std::string& paramName,
                                        const Value& paramValue);
  static void LogGenericEventWithParams(const std::string& eventName, const std::string& param1Name,
                                        const Value& param1Value, const std::string& param2Name,
                                        const Value& param2Value);
  static void UpdateLevel(int level);
};

}  // namespace voravelle
