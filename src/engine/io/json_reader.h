// Strict reading of the JSON that people edit: assets and settings. Every complaint is a StartupError that
// names the file and the key, such as `Skins.json: standardSkins[3].id: expected a whole number`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/io/json.h"

namespace vantorel::engine {

// One value of a document. Cheap to copy; it keeps the document alive.
class JsonReader {
 public:
  static JsonReader FromText(std::string_view text, std::string fileName);
  static JsonReader FromFile(const std::filesystem::path& file);
  // `key` is where the value stands in that file, for the messages.
  static JsonReader FromValue(Json value, std::string fileName, std::string key = "");

  // Objects.
  JsonReader operator[](std::string_view key) const;
  std::optional<JsonReader> Find(std::string_view key) const;
  std::vector<std::pair<std::string, JsonReader>> Members() const;
  void AllowOnly(const std::vector<std::string_view>& keys) const;
  // Leaves `field` as it is when the key is absent.
  template <class T>
  void Read(std::string_view key, T& field) const {
    if (const auto member = Find(key)) member->ReadInto(field);
  }

  // Arrays.
  std::vector<JsonReader> Items() const;

  template <class T>
  T As() const {
    T value{};
    ReadInto(value);
    return value;
  }
  void ReadInto(bool& value) const;
  void ReadInto(int& value) const;
  void ReadInto(int64_t& value) const;
  void ReadInto(float& value) const;
  void ReadInto(double& value) const;
  void ReadInto(std::string& value) const;
  // [x, y]
  void ReadInto(Vector2& value) const;
  // "#RRGGBB" or "#RRGGBBAA"
  void ReadInto(Color& value) const;
  template <class T>
  void ReadInto(std::vector<T>& values) const {
    values.clear();
    for (const JsonReader& item : Items()) values.push_back(item.As<T>());
  }

  // An enumeration, written by member name.
  template <class T>
  T OneOf(const std::vector<std::pair<std::string_view, T>>& members) const {
    std::vector<std::string_view> names;
    names.reserve(members.size());
    for (const auto& member : members) names.push_back(member.first);
    return members[IndexAmong(names)].second;
  }

  const Json& Value() const { return *_value; }
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  JsonReader(std::shared_ptr<const Json> value, std::string fileName, std::string key);

  JsonReader Member(std::string_view key, const Json& value) const;
  void Expect(bool holds, std::string_view expected) const;
  size_t IndexAmong(const std::vector<std::string_view>& names) const;

  std::shared_ptr<const Json> _value;
  std::string _fileName;
  std::string _key;
};

}  // namespace vantorel::engine
