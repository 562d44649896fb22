// What analytics reports are made of.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "sdk/core/text/to_text.h"

namespace vantorel::sdk {

enum class AnalyticPlatform { Facebook, Firebase, GameAnalytics, Threnvia, Dummy, AnalyticsCacher };
VANTOREL_ENUM_NAMES(AnalyticPlatform, Facebook, Firebase, GameAnalytics, Threnvia, Dummy, AnalyticsCacher)

enum class LevelStatus { Fail, Success, Start, Skip, Retry, Halt };
VANTOREL_ENUM_NAMES(LevelStatus, Fail, Success, Start, Skip, Retry, Halt)

// A member of any enumeration that has names.
struct AnalyticsEnumValue {
  template <NamedEnum Enum>
  AnalyticsEnumValue(Enum member) : number(static_cast<int>(member)), name(NameOf(member)) {}

  const std::string& ToString() const { return name; }
  bool operator==(const AnalyticsEnumValue&) const = default;

  int number;
  std::string name;
};

// A value keeps its type on the way to the platform. ToText gives its text form.
using AnalyticsValue = std::variant<std::string, bool, int, int64_t, float, double, AnalyticsEnumValue>;

struct AnalyticsParam {
  std::string ToString() const { return "(" + name + ", " + ToText(value) + ")"; }
  bool operator==(const AnalyticsParam&) const = default;

  std::string name;
  AnalyticsValue value;
};

// In order; a name may come twice. Written as {{"Level", 3}, {"Mode", "Timed"}}.
using AnalyticsParams = std::vector<AnalyticsParam>;

}  // namespace vantorel::sdk
