/*
 * Turns single values into JSON text and back. Reading parses the text and checks its type before
 * it assigns, so a failure leaves the caller's value alone.
 */
#include "sdk/core/save/saved_text.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace vantorel::sdk {

using namespace engine;
using nlohmann::json;

namespace {

// The library's own conversions would round a fraction, wrap a large number and take a bool for one.
template <class Whole>
Whole ReadWhole(std::string_view text) {
  const json value = json::parse(text);
  // The parser gives a number without a minus sign as unsigned, so both forms are tested:
  // 3000000000 passes for int64_t and is refused for int.
  const bool fits = value.is_number_unsigned()
                        ? std::in_range<Whole>(value.get<uint64_t>())
                        : value.is_number_integer() && std::in_range<Whole>(value.get<int64_t>());
  if (!fits) throw std::invalid_argument("not a whole number of that size");
  return value.get<Whole>();
}

}  // namespace

std::string ToSavedText(bool value) { return value ? "true" : "false"; }
std::string ToSavedText(int value) { return std::to_string(value); }
std::string ToSavedText(int64_t value) { return std::to_string(value); }

std::string ToSavedText(float value) {
  // JSON cannot express NaN or infinity. An optional float reads the null back as empty.
  if (!std::isfinite(value)) return "null";
  const std::string text = fmt::format("{}", value);
  // Keeps a whole number recognizable as a float: 3 becomes 3.0, while 0.5 and 1e+20 stay as they
  // are.
  return text.find_first_of(".e") == text.npos ? text + ".0" : text;
}

std::string ToSavedText(const std::string& value) {
  // Invalid UTF-8 is replaced, because dump would otherwise throw on it.
  return json(value).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string ToSavedText(DateTime value) { return ToSavedText(value.Format("yyyy-MM-ddTHH:mm:ss.fffffffZ")); }

void FromSavedText(std::string_view text, bool& value) { value = json::parse(text).get<bool>(); }
void FromSavedText(std::string_view text, int& value) { value = ReadWhole<int>(text); }
void FromSavedText(std::string_view text, int64_t& value) { value = ReadWhole<int64_t>(text); }

void FromSavedText(std::string_view text, float& value) {
  // Read as double because the library's conversion to float would also accept true as 1.
  value = static_cast<float>(json::parse(text).get<double>());
}

void FromSavedText(std::string_view text, std::string& value) {
  const json read = json::parse(text);
  value = read.is_null() ? "" : read.get<std::string>();
}

void FromSavedText(std::string_view text, DateTime& value) {
  const auto read = DateTime::Parse(json::parse(text).get<std::string>());
  if (!read) throw std::invalid_argument("not a date");
  value = *read;
}

}  // namespace vantorel::sdk
