// The JSON text that a member of a save class is stored as. FromSavedText throws, and leaves the value
// alone, when the text is not of that type. Another type becomes storable by declaring the same pair in
// its own namespace.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace vantorel::sdk {

std::string ToSavedText(bool value);
std::string ToSavedText(int value);
std::string ToSavedText(int64_t value);
std::string ToSavedText(float value);
std::string ToSavedText(const std::string& value);
// In UTC.
std::string ToSavedText(engine::DateTime value);

void FromSavedText(std::string_view text, bool& value);
void FromSavedText(std::string_view text, int& value);
void FromSavedText(std::string_view text, int64_t& value);
void FromSavedText(std::string_view text, float& value);
// A stored null reads as the empty text.
void FromSavedText(std::string_view text, std::string& value);
void FromSavedText(std::string_view text, engine::DateTime& value);

template <class Value>
std::string ToSavedText(const std::optional<Value>& value) {
  return value ? ToSavedText(*value) : "null";
}

template <class Value>
void FromSavedText(std::string_view text, std::optional<Value>& value) {
  if (text == "null") return value.reset();
  Value read{};
  FromSavedText(text, read);
  value = std::move(read);
}

}  // namespace vantorel::sdk
