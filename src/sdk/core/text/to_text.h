// The text form that the SDK gives a value in its log lines.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include <fmt/core.h>

#include "engine/core/date_time.h"
#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

// "True" or "False"; an enumeration's member name; a record's ToString(); a JSON value's compact text, but
// a JSON string's own text; "[a, b]" for a list and "[key: value]" for a map; "" for what is null or
// absent; and "object" for what has no text form, such as a callback.
template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_null_pointer_v<T> || std::is_same_v<T, std::monostate>) {
    return "";
  } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, std::string_view>) {
    return value ? value : "";
  } else if constexpr (requires { value.dump(); }) {
    // Before the conversion to a string, which a JSON value offers but which throws unless it holds one.
    if (value.is_null()) return "";
    if (value.is_string()) return value.template get<std::string>();
    return value.dump(-1, ' ', false, T::error_handler_t::replace);
  } else if constexpr (std::is_constructible_v<std::string, const T&>) {
    return std::string(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return fmt::format("{}", value);
  } else if constexpr (NamedEnum<T>) {
    return NameOf(value);
  } else if constexpr (requires { ToString(value); }) {
    return std::string(ToString(value));
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<int>(value));
  } else if constexpr (std::is_same_v<T, engine::DateTime>) {
    return value.Format("yyyy-MM-dd HH:mm:ss");
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (requires { *value; }) {
    return value ? ToText(*value) : "";
  } else if constexpr (requires { value.valueless_by_exception(); }) {
    return std::visit([](const auto& alternative) { return ToText(alternative); }, value);
  } else if constexpr (requires { typename T::first_type; }) {
    return ToText(value.first) + ": " + ToText(value.second);
  } else if constexpr (requires { value.begin() != value.end(); }) {
    std::string text;
    for (const auto& item : value) text += ", " + ToText(item);
    return "[" + text.erase(0, 2) + "]";
  } else {
    return "object";
  }
}

}  // namespace vantorel::sdk
