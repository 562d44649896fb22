// Reading what an attribution service hands over: JSON objects whose values may be of any type.
#pragma once

#include <optional>
#include <string>

#include "engine/io/json.h"

namespace vantorel::sdk {

// The value as text: empty when the key is absent, none when its value is null.
std::optional<std::string> PayloadText(const engine::Json& payload, const std::string& key);
// Whether the value is true, as a boolean or as a text in any case.
bool PayloadFlag(const engine::Json& payload, const std::string& key);

}  // namespace vantorel::sdk
