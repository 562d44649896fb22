#pragma once

#include <optional>
#include <string_view>

namespace vantorel::sdk::Helper {

// A country of ISO 3166-1, numbered from 1 in the order of the English short names.
enum class Countries {};

// From its two capital letters.
std::optional<Countries> ParseCountry(std::string_view code);

}  // namespace vantorel::sdk::Helper
