// Strict reading of a record from JSON. A record type declares its keys once, in its own namespace:
//
//   void ReadFields(RecordReader& reader, Endpoints& record) { VANTOREL_FIELD(GdprLookup); }
//
// A key that is absent leaves its field as it is, so a second file merges over the first; a list is
// replaced whole. An unknown key or a value of the wrong type is a StartupError.
#pragma once

#include <string_view>
#include <vector>

#include "engine/io/json_reader.h"
#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

template <class T>
void ReadValue(const engine::JsonReader& json, T& value);

class RecordReader {
 public:
  explicit RecordReader(engine::JsonReader json) : _json(std::move(json)) {}

  template <class T>
  void Field(std::string_view key, T& field) {
    if (const auto member = Take(key)) ReadValue(*member, field);
  }
  // For a value that the record reads or checks in its own way.
  std::optional<engine::JsonReader> Take(std::string_view key) {
    _known.push_back(key);
    return _json.Find(key);
  }
  void RejectUnknownKeys() const { _json.AllowOnly(_known); }

 private:
  engine::JsonReader _json;
  std::vector<std::string_view> _known;
};

#define VANTOREL_FIELD(name) reader.Field(#name, record.name)

template <class T>
void ReadValue(const engine::JsonReader& json, T& value) {
  if constexpr (NamedEnum<T>) {
    std::vector<std::pair<std::string_view, int>> members;
    for (const auto& member : NamesOf(value).Members()) members.emplace_back(member.name, member.value);
    value = static_cast<T>(json.OneOf(members));
  } else if constexpr (requires(RecordReader reader) { ReadFields(reader, value); }) {
    RecordReader reader(json);
    ReadFields(reader, value);
    reader.RejectUnknownKeys();
  } else if constexpr (requires { value.emplace_back(); }) {
    value.clear();
    for (const engine::JsonReader& item : json.Items()) ReadValue(item, value.emplace_back());
  } else {
    json.ReadInto(value);
  }
}

}  // namespace vantorel::sdk
