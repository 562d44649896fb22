// A value that the service's schema allows to be a record, or a plain value in its place. Nothing in the SDK
// sends one.
#pragma once

#include <cstdlib>
#include <variant>

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include "sdk/core/events/event_records.h"

namespace vantorel::sdk {

template <class T>
struct RecordUnion {
  static constexpr bool TakesArray = std::is_same_v<T, IAPData> || std::is_same_v<T, BundleJoinData>;

  static RecordUnion FromJson(std::string_view text) {
    const auto json = engine::ParseJson(text);
    if (!json || (json->is_array() && !TakesArray)) throw RecordError("Cannot unmarshal type " + Name());
    if (json->is_object()) return {T::FromJson(text)};
    return {*json};
  }

  std::string ToJson() const {
    if (const T* record = std::get_if<T>(&value)) return record->ToJson();
    const auto& plain = std::get<engine::Json>(value);
    if (plain.is_object() || (plain.is_array() && !TakesArray))
      throw RecordError("Cannot marshal type " + Name());
    return engine::DumpJson(plain);
  }

  static std::string Name() {
    if constexpr (std::is_same_v<T, SessionData>) return "Session";
    if constexpr (std::is_same_v<T, SignUpData>) return "SignUp";
    if constexpr (std::is_same_v<T, IAPData>) return "IapDataUnion";
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, nullptr), std::free);
    const std::string qualified = name.get();
    return qualified.substr(qualified.rfind(':') + 1) + "Union";
  }

  // The plain value is a bool, a number, a text or null, and for two record types also an array.
  std::variant<engine::Json, T> value;
};

}  // namespace vantorel::sdk
