/*
 * Turns JSON values of any type into text, and reads flags from that text.
 */
#include "sdk/core/app_tracking/payload_values.h"

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "sdk/core/text/to_text.h"

namespace vantorel::sdk {

std::optional<std::string> PayloadText(const engine::Json& payload, const std::string& key) {
  const auto value = payload.find(key);
  if (value == payload.end()) return "";
  if (value->is_null()) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  if (value->is_boolean()) return ToText(value->get<bool>());
  // Strings were returned above because dump would put quotes around them; a number 12 becomes
  // "12".
  return value->dump();
}

bool PayloadFlag(const engine::Json& payload, const std::string& key) {
  // Absent and null both give false, and so does the number 1.
  return engine::ToLower(PayloadText(payload, key).value_or("")) == "true";
}

}  // namespace vantorel::sdk
