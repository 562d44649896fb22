// The member names of enumerations, for logs, events and settings files. Beside the enumeration, in its
// namespace, write
//   VANTOREL_ENUM_NAMES(AdType, Banner, Interstitial, Rewarded)
// and NameOf, ParseEnum and ToText know it. Safe from any thread.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::sdk {

class EnumNames {
 public:
  struct Member {
    int value;
    std::string name;
  };

  // `names` has one name for each value, separated by commas.
  template <class Enum>
  EnumNames(std::initializer_list<Enum> values, std::string_view names) {
    for (Enum value : values) Append(static_cast<int>(value), names);
  }

  const std::vector<Member>& Members() const { return _members; }
  // The number, for a value that is no member.
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  void Append(int value, std::string_view& remainingNames);

  std::vector<Member> _members;
};

#define VANTOREL_ENUM_NAMES(Enum, ...)                                          \
  inline const ::vantorel::sdk::EnumNames& NamesOf(Enum) {                      \
    using enum Enum;                                                            \
    static const ::vantorel::sdk::EnumNames table({__VA_ARGS__}, #__VA_ARGS__); \
    return table;                                                               \
  }

template <class T>
concept NamedEnum = requires(T value) {
  NamesOf(value);
};

template <NamedEnum Enum>
std::string NameOf(Enum value) {
  return NamesOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  const std::optional<int> value = NamesOf(Enum{}).ValueOf(name);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace vantorel::sdk
