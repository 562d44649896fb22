// How a record type declares its keys; for the .cpp file that defines them.
//
//   const RecordSchema ClickData::Keys = EventSchema(EventName, {
//       Key("screen_name", &ClickData::ScreenName, Length(1)),
//   });
//
// A member's type gives its presence: an optional or a pointer is left out when it is empty, and all else
// is required.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/io/network.h"
#include "sdk/core/ad_records/ad_records.h"
#include "sdk/core/ad_records/audio_ad_records.h"
#include "sdk/core/common/consent.h"
#include "sdk/core/device/device_utils.h"
#include "sdk/core/events/analytic_data.h"
#include "sdk/core/events/record_enums.h"
#include "sdk/core/settings/settings_enums.h"

namespace vantorel::sdk {

struct Limit {
  enum class Form { Any, Uuid, Uuid4, IpAddress };

  // In 16-bit units.
  size_t minLength = 0;
  size_t maxLength = std::numeric_limits<size_t>::max();
  Form form = Form::Any;
  std::optional<int> minimum;
};

inline Limit Length(size_t min, size_t max = Limit().maxLength) { return {min, max}; }
inline Limit AtLeast(int minimum) { return {.minimum = minimum}; }
inline Limit Written(Limit::Form form) { return {.form = form}; }

enum class Presence { Required, LeftOutWhenNull, NullWrittenAsNull };

struct RecordKey {
  std::string name;
  Presence presence;
  // Null for an empty member.
  std::function<engine::Json(const IAnalyticData&)> write;
  std::function<void(IAnalyticData&, const engine::Json&)> read;
};

struct RecordSchema {
  // In writing order.
  std::vector<RecordKey> keys;
  // The keys of the record that this one extends, which come after its own.
  const RecordSchema* base = nullptr;
};

// The forms of the values. A failure is a Violation, which gains its path on the way out.
namespace record_values {

using engine::Json;

struct Violation {
  std::string problem;
  std::string path;
  bool showsPath = true;
};

// The texts of an enumeration, by number.
struct EnumTexts {
  std::string_view typeName;
  std::vector<std::string_view> texts;
  bool showsPath = true;
};

const EnumTexts& TextsOf(AdType);
const EnumTexts& TextsOf(ATTStatus);
const EnumTexts& TextsOf(DiffType);
const EnumTexts& TextsOf(GameType);
const EnumTexts& TextsOf(MarketName);
const EnumTexts& TextsOf(ProgressType);
const EnumTexts& TextsOf(UpgradeType);
const EnumTexts& TextsOf(engine::NetworkReachability);
// The service has no texts for these, so they go by their numbers through those of AdType.
inline const EnumTexts& TextsOf(AudioAdFormat) { return TextsOf(AdType()); }

Json Write(const std::string& value, const Limit& limit);
Json Write(bool value, const Limit& limit);
Json Write(int64_t value, const Limit& limit);
Json Write(double value, const Limit& limit);
Json Write(float value, const Limit& limit);
Json Write(const IAnalyticData& record, const Limit& limit);
Json WriteEnum(int value, const EnumTexts& texts);

void Read(const Json& json, std::string& value, const Limit& limit);
void Read(const Json& json, bool& value, const Limit& limit);
void Read(const Json& json, int64_t& value, const Limit& limit);
void Read(const Json& json, double& value, const Limit& limit);
void Read(const Json& json, float& value, const Limit& limit);
void Read(const Json& json, IAnalyticData& record, const Limit& limit);
int ReadEnum(const Json& json, const EnumTexts& texts);

// Runs `action`, and puts `step` in front of the path of a violation.
template <class Action>
void Within(std::string_view step, Action action) {
  try {
    action();
  } catch (Violation& violation) {
    const bool needsDot = !violation.path.empty() && !violation.path.starts_with('[');
    violation.path.insert(0, std::string(step) + (needsDot ? "." : ""));
    throw;
  }
}

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <Enumeration T>
Json Write(T value, const Limit&) {
  return WriteEnum(static_cast<int>(value), TextsOf(value));
}
template <Enumeration T>
void Read(const Json& json, T& value, const Limit&) {
  value = static_cast<T>(ReadEnum(json, TextsOf(value)));
}

template <class T>
Json Write(const std::vector<T>& items, const Limit& limit) {
  Json array = Json::array();
  for (const T& item : items) {
    Within("[" + std::to_string(array.size()) + "]", [&] { array.push_back(Write(item, limit)); });
  }
  return array;
}
template <class T>
void Read(const Json& json, std::vector<T>& items, const Limit& limit) {
  if (!json.is_array()) throw Violation{"Cannot unmarshal type array"};
  for (const Json& item : json) {
    Within("[" + std::to_string(items.size()) + "]", [&] { Read(item, items.emplace_back(), limit); });
  }
}

// A map that keeps its order.
template <class T>
Json Write(const std::vector<std::pair<std::string, T>>& entries, const Limit& limit) {
  Json object = Json::object();
  for (const auto& entry : entries)
    Within(entry.first, [&] { object[entry.first] = Write(entry.second, limit); });
  return object;
}
template <class T>
void Read(const Json& json, std::vector<std::pair<std::string, T>>& entries, const Limit& limit) {
  if (!json.is_object()) throw Violation{"Cannot unmarshal type object"};
  for (const auto& entry : json.items()) {
    Within(entry.key(), [&] { Read(entry.value(), entries.emplace_back(entry.key(), T()).second, limit); });
  }
}

template <class T>
Json Write(const std::optional<T>& value, const Limit& limit) {
  return value ? Write(*value, limit) : Json();
}
template <class T>
void Read(const Json& json, std::optional<T>& value, const Limit& limit) {
  Read(json, value.emplace(), limit);
}

template <class T>
Json Write(const std::shared_ptr<T>& value, const Limit& limit) {
  return value ? Write(*value, limit) : Json();
}
template <class T>
void Read(const Json& json, std::shared_ptr<T>& value, const Limit& limit) {
  const auto read = std::make_shared<std::remove_const_t<T>>();
  Read(json, *read, limit);
  value = read;
}

template <class T>
concept Nullable = requires(T value) {
  value.reset();
};

template <class T>
constexpr Presence PresenceOf = Nullable<T> ? Presence::LeftOutWhenNull : Presence::Required;

}  // namespace record_values

template <class Owner, class Value>
RecordKey Key(std::string name, Value Owner::*member, Limit limit = {},
              Presence presence = record_values::PresenceOf<Value>) {
  return {std::move(name), presence,
          [member, limit](const IAnalyticData& record) {
            return record_values::Write(static_cast<const Owner&>(record).*member, limit);
          },
          [member, limit](IAnalyticData& record, const engine::Json& json) {
            record_values::Read(json, static_cast<Owner&>(record).*member, limit);
          }};
}

// A key without a member: it is worked out when it is written, and only checked when it is read.
template <class Compute>
RecordKey ComputedKey(std::string name, Compute compute, Limit limit = {}) {
  return {std::move(name), Presence::Required,
          [compute, limit](const IAnalyticData&) { return record_values::Write(compute(), limit); },
          [limit](IAnalyticData&, const engine::Json& json) {
            std::invoke_result_t<Compute> unused{};
            record_values::Read(json, unused, limit);
          }};
}

// The event's name and schema version, then `keys`.
RecordSchema EventSchema(std::string_view eventName, std::vector<RecordKey> keys, Limit nameLimit = {});

}  // namespace vantorel::sdk
