/*
 * Turns records into JSON and back by walking their schemas, and holds the rules for each kind of
 * value. Write and Read for a record visit its keys, a key calls the Write or Read of its member's
 * type, and nested records come back to the same two functions. A broken rule throws a Violation
 * with an empty path, and Within adds a step at each level on the way out. A failed write returns
 * nothing, but a failed read may leave the record partly filled.
 */
#include "sdk/core/events/record_schema.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <arpa/inet.h>
#include <fmt/core.h>

#include "engine/core/secure_random.h"
#include "engine/core/strings.h"

namespace vantorel::sdk {

using namespace engine;

namespace record_values {
namespace {

constexpr std::string_view Writing = "marshal";
constexpr std::string_view Reading = "unmarshal";

void Require(bool holds, std::string_view direction, std::string_view type, bool showsPath = true) {
  if (!holds) throw Violation{fmt::format("Cannot {} type {}", direction, type), "", showsPath};
}

// A character above 0xFFFF takes a surrogate pair in UTF-16, so an emoji such as U+1F600 counts as
// 2, though it has four bytes in UTF-8.
size_t Utf16Length(std::string_view text) {
  size_t length = 0;
  while (!text.empty()) length += TakeCharacter(text) > 0xFFFF ? 2 : 1;
  return length;
}

// inet_pton stops at the first NUL, so without the search an address followed by NUL and more text
// would pass. in6_addr has room for both families.
bool IsIpAddress(const std::string& text) {
  in6_addr address{};
  return text.find('\0') == text.npos && (inet_pton(AF_INET, text.c_str(), &address) == 1 ||
                                          inet_pton(AF_INET6, text.c_str(), &address) == 1);
}

// IsUuid goes first so that the indexes are read only in text of that form. Index 14 holds the
// version and 19 the variant, which is 8, 9, A or B here.
bool IsUuid4(std::string_view text) {
  return IsUuid(text) && text[14] == '4' && std::string_view("89ABab").find(text[19]) != text.npos;
}

// A form replaces the length check rather than adding to it. Both bounds are inclusive: with
// Length(1, 10), 10 units pass and 11 fail.
void CheckText(const std::string& text, const Limit& limit, std::string_view direction) {
  switch (limit.form) {
    case Limit::Form::IpAddress: return Require(IsIpAddress(text), direction, "ipv4 or ipv6");
    case Limit::Form::Uuid: return Require(IsUuid(text), direction, "string");
    case Limit::Form::Uuid4: return Require(IsUuid4(text), direction, "string");
    case Limit::Form::Any: break;
  }
  const size_t length = Utf16Length(text);
  Require(length >= limit.minLength && length <= limit.maxLength, direction, "string");
}

template <class Number>
bool IsWithin(Number value, const Limit& limit) {
  // JSON has no NaN or infinity, and the library would print them as null.
  return std::isfinite(value) && (!limit.minimum || value >= *limit.minimum);
}

template <class Visit>
void ForEachKey(const RecordSchema& schema, Visit visit) {
  // The name goes in front of the path of a failure below. A test id of -1 in the entry "x" of
  // GlobalData's map ends up as "ab_test_obj.x.test_id".
  for (const RecordKey& key : schema.keys) Within(key.name, [&] { visit(key); });
  // This stands outside Within because the base's keys lie in the same object and add no step to
  // the path.
  if (schema.base) ForEachKey(*schema.base, visit);
}

}  // namespace

Json Write(const std::string& value, const Limit& limit) {
  CheckText(value, limit, Writing);
  return value;
}

void Read(const Json& json, std::string& value, const Limit& limit) {
  Require(json.is_string(), Reading, "string");
  json.get_to(value);
  CheckText(value, limit, Reading);
}

Json Write(bool value, const Limit&) { return value; }

void Read(const Json& json, bool& value, const Limit&) {
  Require(json.is_boolean(), Reading, "bool");
  json.get_to(value);
}

Json Write(int64_t value, const Limit& limit) {
  Require(IsWithin(value, limit), Writing, "long");
  return value;
}

void Read(const Json& json, int64_t& value, const Limit& limit) {
  // An unsigned number of 2^63 or more does not fit and is refused before get_to converts it. A
  // number with a fraction part is refused too, even 5.0.
  const bool fits =
      json.is_number_unsigned() ? std::in_range<int64_t>(json.get<uint64_t>()) : json.is_number_integer();
  Require(fits && IsWithin(json.get_to(value), limit), Reading, "long");
}

Json Write(double value, const Limit& limit) {
  Require(IsWithin(value, limit), Writing, "double");
  return value;
}

void Read(const Json& json, double& value, const Limit& limit) {
  Require(json.is_number() && IsWithin(json.get_to(value), limit), Reading, "double");
}

// Through its shortest text, so that 12.3f is written as 12.3.
Json Write(float value, const Limit& limit) {
  // Text that does not parse becomes NAN, which the overload for double refuses.
  return Write(ParseDouble(fmt::format("{}", value)).value_or(NAN), limit);
}

void Read(const Json& json, float& value, const Limit& limit) {
  double wide = 0;
  Read(json, wide, limit);
  value = static_cast<float>(wide);
}

// The range check keeps a number without an enumerator from indexing past the table.
Json WriteEnum(int value, const EnumTexts& texts) {
  Require(value >= 0 && value < std::ssize(texts.texts), Writing, texts.typeName, texts.showsPath);
  return texts.texts[value];
}

int ReadEnum(const Json& json, const EnumTexts& texts) {
  const auto found = std::ranges::find(texts.texts, json.is_string() ? json.get<std::string>() : "");
  Require(found != texts.texts.end(), Reading, texts.typeName, texts.showsPath);
  return static_cast<int>(found - texts.texts.begin());
}

Json Write(const IAnalyticData& record, const Limit&) {
  Json object = Json::object();
  // Growing would copy every value, as the keys are constant. The room to spare is for the envelope.
  object.get_ref<Json::object_t&>().reserve(record.Schema().keys.size() + 8);
  ForEachKey(record.Schema(), [&](const RecordKey& key) {
    Json value = key.write(record);
    // Of the three kinds of presence, only NullWrittenAsNull lets a null get past these two lines
    // into the object.
    if (value.is_null() && key.presence == Presence::LeftOutWhenNull) return;
    if (value.is_null() && key.presence == Presence::Required) throw Violation{"Cannot write a null value"};
    object[key.name] = std::move(value);
  });
  return object;
}

void Read(const Json& json, IAnalyticData& record, const Limit&) {
  Require(json.is_object(), Reading, "object");
  ForEachKey(record.Schema(), [&](const RecordKey& key) {
    const auto value = json.find(key.name);
    // A null counts as missing, so it fails a required key and leaves other members untouched.
    // Keys that the schema does not list are ignored.
    if (value != json.end() && !value->is_null()) return key.read(record, *value);
    if (key.presence == Presence::Required) throw Violation{"Required property not found"};
  });
}

// The commas in the braced list split it into several macro arguments, which __VA_ARGS__ joins
// again. The table is built on the first call and kept, so the returned reference stays valid.
#define ENUM_TEXTS(Enum, ...)                  \
  const EnumTexts& TextsOf(Enum) {             \
    static const EnumTexts texts{__VA_ARGS__}; \
    return texts;                              \
  }

// A text's position is its enumerator's number: ProgressType::Retry is 4 and is written as
// "retry". Inserting or reordering on one side alone would shift the texts.
ENUM_TEXTS(AdType, "AdType", {"banner", "interstitial", "offerwall", "rewarded", "appopen"})
ENUM_TEXTS(ATTStatus, "AttStatus", {"not_determined", "restricted", "denied", "authorized"})
ENUM_TEXTS(DiffType, "DiffType", {"sink", "source"})
ENUM_TEXTS(GameType, "GameType", {"hyper_casual", "casual"})
ENUM_TEXTS(MarketName, "MarketName",
           {"app_store", "test_flight", "google_play", "huawei_app_gallery", "amazon_app_store",
            "samsung_galaxy_app_store", "unknown"})
ENUM_TEXTS(ProgressType, "ProgressType", {"start", "finish", "fail", "skip", "retry", "halt"})
ENUM_TEXTS(UpgradeType, "UpgradeType",
           {"bundle", "career", "collection", "currency", "detected_from_data", "iap"})
ENUM_TEXTS(NetworkReachability, "NetworkReachability", {"not_reachable", "carrier", "wifi"}, false)

}  // namespace record_values

// The name is captured as a view, so its characters have to outlive the schema. On reading, both
// added keys must be present and of the right type, but their values are not compared with this
// event's own.
RecordSchema EventSchema(std::string_view eventName, std::vector<RecordKey> keys, Limit nameLimit) {
  keys.insert(keys.begin(),
              {ComputedKey(
                   "event_name", [eventName] { return std::string(eventName); }, nameLimit),
               ComputedKey("event_schema_version", [] { return AnalyticEvent::EventSchemaVersion; })});
  return {std::move(keys)};
}

}  // namespace vantorel::sdk
