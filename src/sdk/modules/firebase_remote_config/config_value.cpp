/*
 * Reads the text held for a remote key as a boolean, a whole number or a floating-point number.
 * Each reading either returns a value or throws std::invalid_argument quoting the text as it was
 * received, so a caller never gets a silent default for text it cannot read.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "sdk/modules/firebase_remote_config/remote_config_port.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

std::invalid_argument NotA(std::string_view kind, const std::string& text) {
  return std::invalid_argument(fmt::format("\"{}\" is not a {}.", text, kind));
}

}  // namespace

bool ConfigValue::BooleanValue() const {
  static constexpr std::string_view Truths[] = {"1", "true", "t", "yes", "y", "on"};
  static constexpr std::string_view Falsehoods[] = {"0", "false", "f", "no", "n", "off", ""};
  // Case and surrounding blanks do not count: " TRUE " is compared as "true".
  const std::string text = ToLower(Trim(StringValue));
  if (std::ranges::find(Truths, text) != std::end(Truths)) return true;
  if (std::ranges::find(Falsehoods, text) != std::end(Falsehoods)) return false;
  throw NotA("boolean", StringValue);
}

int64_t ConfigValue::LongValue() const {
  if (const auto number = ParseInt64(StringValue)) return *number;
  throw NotA("whole number", StringValue);
}

double ConfigValue::DoubleValue() const {
  if (const auto number = ParseDouble(StringValue)) return *number;
  throw NotA("number", StringValue);
}

}  // namespace vantorel::sdk
