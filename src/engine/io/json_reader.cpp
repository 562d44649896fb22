/*
 * Walks a parsed JSON document and turns its values into typed fields, refusing what does not fit.
 * The From functions make the root reader; Find, Members and Items hand out readers for its parts,
 * which share ownership of the whole document and carry a longer key path. As and Read go through
 * the ReadInto overloads, whose failed checks end in Fail, and so in a StartupError with file and
 * path.
 */
#include "engine/io/json_reader.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/startup_error.h"
#include "engine/io/files.h"

namespace vantorel::engine {

JsonReader::JsonReader(std::shared_ptr<const Json> value, std::string fileName, std::string key)
    : _value(std::move(value)), _fileName(std::move(fileName)), _key(std::move(key)) {}

JsonReader JsonReader::FromText(std::string_view text, std::string fileName) {
  std::string problem;
  std::optional<Json> json = ParseJson(text, &problem);
  if (!json) throw StartupError(fmt::format("{}: not valid JSON: {}", fileName, problem));
  return FromValue(std::move(*json), std::move(fileName));
}

JsonReader JsonReader::FromFile(const std::filesystem::path& file) {
  try {
    if (const auto text = ReadFile(file)) return FromText(*text, file.string());
  } catch (const std::system_error& error) {
    throw StartupError(error.what());
  }
  throw StartupError(fmt::format("{}: no such file", file.string()));
}

JsonReader JsonReader::FromValue(Json value, std::string fileName, std::string key) {
  return {std::make_shared<const Json>(std::move(value)), std::move(fileName), std::move(key)};
}

JsonReader JsonReader::operator[](std::string_view key) const {
  if (auto member = Find(key)) return *member;
  // An absent member has no value, so the object's own stands in; only the longer path matters, as
  // in `skins[3].id: missing`.
  Member(key, *_value).Fail("missing");
}

std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
  Expect(_value->is_object(), "an object");
  const auto member = _value->find(std::string(key));
  if (member == _value->end()) return std::nullopt;
  return Member(key, *member);
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() const {
  Expect(_value->is_object(), "an object");
  std::vector<std::pair<std::string, JsonReader>> members;
  for (const auto& [key, value] : _value->items()) members.emplace_back(key, Member(key, value));
  return members;
}

void JsonReader::AllowOnly(const std::vector<std::string_view>& keys) const {
  for (const auto& [key, member] : Members()) {
    if (std::ranges::find(keys, key) == keys.end()) member.Fail("unknown key");
  }
}

std::vector<JsonReader> JsonReader::Items() const {
  Expect(_value->is_array(), "an array");
  std::vector<JsonReader> items;
  for (const Json& item : *_value) {
    // Shares ownership of the document while pointing at the element. The size before the push is
    // the element's index, so the first is [0].
    items.push_back(JsonReader({_value, &item}, _fileName, fmt::format("{}[{}]", _key, items.size())));
  }
  return items;
}

void JsonReader::ReadInto(bool& value) const {
  Expect(_value->is_boolean(), "true or false");
  value = _value->get<bool>();
}

void JsonReader::ReadInto(int& value) const {
  // Read wide first, so that 3000000000 is refused here instead of wrapping to a negative int.
  const auto wide = As<int64_t>();
  Expect(std::in_range<int>(wide), "a smaller number");
  value = static_cast<int>(wide);
}

void JsonReader::ReadInto(int64_t& value) const {
  Expect(_value->is_number_integer(), "a whole number");
  // The parser keeps non-negative integers as unsigned; one above 9223372036854775807 would turn
  // negative when read as int64_t.
  Expect(!_value->is_number_unsigned() || std::in_range<int64_t>(_value->get<uint64_t>()),
         "a smaller number");
  value = _value->get<int64_t>();
}

void JsonReader::ReadInto(float& value) const {
  const auto wide = As<double>();
  // 1e39 fits a double but not a float, whose limit is about 3.4e38.
  Expect(std::abs(wide) <= std::numeric_limits<float>::max(), "a smaller number");
  value = static_cast<float>(wide);
}

void JsonReader::ReadInto(double& value) const {
  Expect(_value->is_number(), "a number");
  value = _value->get<double>();
}

void JsonReader::ReadInto(std::string& value) const {
  Expect(_value->is_string(), "a text");
  value = _value->get<std::string>();
}

void JsonReader::ReadInto(Vector2& value) const {
  // The size is settled before the elements are read, so both indexes below exist. A bad element
  // is reported under its own path, such as `offset[1]`.
  Expect(_value->is_array() && _value->size() == 2, "two numbers, as [x, y]");
  const auto numbers = As<std::vector<float>>();
  value = {numbers[0], numbers[1]};
}

void JsonReader::ReadInto(Color& value) const {
  const auto color = _value->is_string() ? Color::Parse(As<std::string>()) : std::nullopt;
  if (!color) Fail("expected a colour, as \"#RRGGBB\" or \"#RRGGBBAA\"");
  value = *color;
}

void JsonReader::Fail(std::string_view problem) const {
  throw StartupError(fmt::format("{}: {}{}{}", _fileName, _key, _key.empty() ? "" : ": ", problem));
}

JsonReader JsonReader::Member(std::string_view key, const Json& value) const {
  // `value` must lie inside this reader's document, since that is what the shared pointer keeps
  // alive.
  return {{_value, &value}, _fileName, fmt::format("{}{}{}", _key, _key.empty() ? "" : ".", key)};
}

void JsonReader::Expect(bool holds, std::string_view expected) const {
  if (!holds) Fail(fmt::format("expected {}", expected));
}

size_t JsonReader::IndexAmong(const std::vector<std::string_view>& names) const {
  // Anything but a string counts as not found. The index fits OneOf's members because the names
  // are listed in the same order.
  const auto found = _value->is_string() ? std::ranges::find(names, As<std::string>()) : names.end();
  if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
  return found - names.begin();
}

}  // namespace vantorel::engine
