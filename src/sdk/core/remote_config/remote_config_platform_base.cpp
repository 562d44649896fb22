/*
 * Turns remote keys into the simple values that a service takes as defaults, and turns array text
 * back into typed elements. The alternative that a key's value holds picks the conversion, through
 * std::visit. The constructor gathers the keys of the context's classes and notes the time from
 * which RemoteFetched measures.
 */
#include "sdk/core/remote_config/remote_config_platform_base.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

template <class T>
constexpr bool IsArray = false;
template <class Element>
constexpr bool IsArray<std::vector<Element>> = true;

// Digits, because ParseElement reads a boolean back as a number.
std::string ElementText(bool value) { return value ? "1" : "0"; }
std::string ElementText(int value) { return ToText(value); }
std::string ElementText(float value) { return ToText(value); }
std::string ElementText(const std::string& value) { return std::string(Trim(value)); }

template <class Element>
Element ParseElement(std::string part) {
  if constexpr (std::is_same_v<Element, std::string>) {
    return std::string(Trim(part));
  } else {
    // Drops whitespace inside a number too, not just around it: "1 000" is read as 1000.
    std::erase_if(part, [](char character) { return Trim({&character, 1}).empty(); });
    if constexpr (std::is_same_v<Element, float>) {
      if (const auto number = ParseFloat(part)) return *number;
    } else if (const auto number = ParseInt(part)) {
      // For a boolean, 1 is true and another number, such as 2, is false without an error.
      return std::is_same_v<Element, bool> ? *number == 1 : *number;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a number of the array's type.", part));
  }
}

RemoteConfigPlatformBase::DefaultValue DefaultOf(const RemoteKey& field) {
  return std::visit(
      [&]<class T>(const T& value) -> RemoteConfigPlatformBase::DefaultValue {
        if constexpr (IsArray<T>) {
          // DefaultValue has no list form, so an array goes out as one text: {1, 2, 3} becomes
          // 1_2_3.
          return RemoteConfigPlatformBase::GetArrayDefaultData(field);
        } else if constexpr (std::is_same_v<T, float>) {
          // Made from the float itself, since widening 0.1f to a double would give about
          // 0.1000000015.
          return ToText(value);
        } else if constexpr (std::is_same_v<T, RemoteEnumValue>) {
          return int64_t{value.value};
        } else if constexpr (std::is_integral_v<T>) {
          // Takes in bool, int and int64_t, so true becomes 1.
          return int64_t{value};
        } else {
          // Just double and std::string get this far, and DefaultValue holds both as they are.
          return value;
        }
      },
      field.Value());
}

}  // namespace

RemoteConfigPlatformBase::RemoteConfigPlatformBase(SdkContext& context)
    : PlatformBase(context), _appOpenTime(Time::RealtimeSinceStartup()) {
  // These are pointers into the classes' own lists, so the classes must outlive the platform.
  for (const RemoteConfigClass* keys : context.remoteConfigClasses) {
    for (const RemoteKey& key : keys->All()) _fields.push_back(&key);
  }
}

void RemoteConfigPlatformBase::RemoteFetched() {
  _isRemoteFetched = true;
  OnRemoteFetched.Raise(!_isLoadingCompleted,
                        static_cast<float>(Time::RealtimeSinceStartup() - _appOpenTime));
}

auto RemoteConfigPlatformBase::GetDefaultValuesDictionary(const Fields& fields) -> DefaultValues {
  DefaultValues defaults;
  for (const RemoteKey* field : fields) {
    // Searches what has been gathered so far, so the order of the classes in the context decides
    // which of two equal names stays.
    if (std::ranges::count(defaults, field->Name(), &DefaultValues::value_type::first) > 0) {
      SDKLog::Error("Remote config has duplicate field named -> {}", field->Name());
    } else {
      defaults.emplace_back(field->Name(), DefaultOf(*field));
    }
  }
  return defaults;
}

std::string RemoteConfigPlatformBase::GetArrayDefaultData(const RemoteKey& field) {
  std::vector<std::string> parts;
  std::visit(
      [&]<class T>(const T& value) {
        if constexpr (IsArray<T>) {
          for (const auto& element : value) parts.push_back(ElementText(element));
        }
      },
      field.Value());
  return Join(parts, {&ArraySeparatorChar, 1});
}

RemoteValue RemoteConfigPlatformBase::ParseArrayData(std::string_view text, const RemoteKey& field) {
  return std::visit(
      [&]<class T>(const T&) -> RemoteValue {
        if constexpr (IsArray<T>) {
          T elements;
          // An empty array is written as empty text, so it must come back without elements and not
          // as one empty part that fails to parse. An array of one empty string also comes back
          // empty.
          if (text.empty()) return elements;
          // A string element must not contain the separator: "a_b" is read back as two elements.
          for (const std::string& part : Split(text, ArraySeparatorChar)) {
            // One bad part throws, and the elements parsed before it are lost with the local
            // array.
            elements.push_back(ParseElement<typename T::value_type>(part));
          }
          return elements;
        } else {
          throw std::invalid_argument(field.Name() + " is not an array.");
        }
      },
      field.Value());
}

}  // namespace vantorel::sdk
