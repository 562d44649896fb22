// JSON from and to text, for bytes that come from outside. Include <nlohmann/json.hpp> to use the values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace vantorel::engine {

// Objects keep the order of their keys.
using Json = nlohmann::ordered_json;

// Nothing when the text is not JSON, or is nested deeply enough to endanger the stack; `problem` then says
// what is wrong and where.
std::optional<Json> ParseJson(std::string_view text, std::string* problem = nullptr);

// On one line unless an indent is given. Never throws: bytes that are not UTF-8 become U+FFFD.
std::string DumpJson(const Json& json, int indent = -1);

}  // namespace vantorel::engine
