// Remote configuration. A remote-configuration class is a set of public static fields, whose initial values
// are the defaults and which everyone reads directly, and a table of them for the SDK to write through:
//
//   struct RemoteConfigs {
//     static inline int FrameRate = 60;
//     static const sdk::RemoteConfigClass Keys;
//   };
//   // In the .cpp file, so that the defaults are taken before anything can change a field:
//   const sdk::RemoteConfigClass RemoteConfigs::Keys{
//       {"FrameRate", FrameRate, [](int rate) { return rate > 0; }},
//   };
//
// The app hands the tables to the SDK, which resets them at each launch. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

// The value of a key whose field is an enumeration.
struct RemoteEnumValue {
  int value = 0;
  const EnumNames* names = nullptr;

  bool operator==(const RemoteEnumValue&) const = default;
};

using RemoteValue =
    std::variant<bool, int, int64_t, float, double, std::string, RemoteEnumValue, std::vector<bool>,
                 std::vector<int>, std::vector<float>, std::vector<std::string>>;

class RemoteKey {
 public:
  // `isValid` turns away the values that the field's readers cannot work with.
  template <class T>
  RemoteKey(std::string name, T& field, std::type_identity_t<std::function<bool(const T&)>> isValid = {})
      : _name(std::move(name)),
        _default(Wrap(field)),
        _read([&field] { return Wrap(field); }),
        _write([&field](const RemoteValue& value) { field = Unwrap<T>(value); }),
        _accepts([isValid](const RemoteValue& value) { return !isValid || isValid(Unwrap<T>(value)); }) {}

  const std::string& Name() const { return _name; }
  // The field's current value; the alternative that it holds is the key's type.
  RemoteValue Value() const { return _read(); }
  // False, with the field unchanged, for a value of another type or one that the key's check turns away.
  [[nodiscard]] bool Set(const RemoteValue& value) const;
  void Reset() const { _write(_default); }

 private:
  template <class T>
  static RemoteValue Wrap(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return RemoteEnumValue{static_cast<int>(value), &NamesOf(value)};
    } else {
      return RemoteValue(std::in_place_type<T>, value);
    }
  }

  template <class T>
  static T Unwrap(const RemoteValue& value) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(std::get<RemoteEnumValue>(value).value);
    } else {
      return std::get<T>(value);
    }
  }

  std::string _name;
  RemoteValue _default;
  std::function<RemoteValue()> _read;
  std::function<void(const RemoteValue&)> _write;
  std::function<bool(const RemoteValue&)> _accepts;
};

class RemoteConfigClass {
 public:
  RemoteConfigClass(std::initializer_list<RemoteKey> keys) : _keys(keys) {}

  const std::vector<RemoteKey>& All() const { return _keys; }
  // Null when the class has no such key.
  const RemoteKey* Find(std::string_view name) const;
  void ResetToDefaults() const;

 private:
  std::vector<RemoteKey> _keys;
};

}  // namespace vantorel::sdk
