#include "engine/io/json.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace vantorel::engine {

std::optional<Json> ParseJson(std::string_view text, std::string* problem) {
  constexpr int MaxDepth = 64;
  try {
    return std::make_optional(Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > MaxDepth) throw std::runtime_error("nested too deeply");
      return true;
    }));
  } catch (const std::exception& exception) {
    if (problem) {
      // The library's message starts with its own error id and ends with raw bytes of the text.
      std::string_view message = exception.what();
      if (message.starts_with('[')) message.remove_prefix(message.find(' ') + 1);
      *problem = message.substr(0, message.find("; last read"));
    }
    return std::nullopt;
  }
}

std::string DumpJson(const Json& json, int indent) {
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vantorel::engine
