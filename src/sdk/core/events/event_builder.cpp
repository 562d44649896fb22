/*
 * Lays the added records over each other in the order they were added, then lifts the naming keys
 * out of the result into the container's JSON. Each call writes the records anew through the
 * stored pointers, so they must still be alive then.
 */
#include "sdk/core/events/event_builder.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace vantorel::sdk {

using namespace engine;

namespace {

// Later values win, but a null replaces nothing: {"a":1,"b":2} with {"a":null,"b":3} gives
// {"a":1,"b":3}. Arrays merge by index and grow as needed, so [1,2] with [null,5,7] gives [1,5,7].
void Merge(Json& target, Json&& source) {
  if (source.is_null()) return;
  if (source.is_object() && target.is_object()) {
    for (auto& [key, value] : source.get_ref<Json::object_t&>()) {
      // A missing key is first added as null, which the inner call then replaces with the whole
      // value.
      if (!value.is_null()) Merge(target[key], std::move(value));
    }
  } else if (source.is_array() && target.is_array()) {
    for (size_t i = 0; i < source.size(); ++i) Merge(target[i], std::move(source[i]));
  } else {
    target = std::move(source);
  }
}

}  // namespace

EventBuilder& EventBuilder::AddEventData(const IAnalyticData& data) {
  // Compares addresses, so two equal records in different places are both kept.
  if (std::ranges::count(_records, &data) == 0) _records.push_back(&data);
  return *this;
}

std::optional<Json> EventBuilder::ToJObject() const {
  if (_records.empty()) return std::nullopt;
  if (!_container) throw RecordError("The event has no container record.");
  Json event = _records.front()->ToJObject();
  for (size_t i = 1; i < _records.size(); ++i) Merge(event, _records[i]->ToJObject());

  Json envelope = _container->ToJObject();
  for (const char* key : {"user_data_app_name", "user_data_version", "event_name", "event_schema_version"}) {
    // Has to run before the event is moved into "event_data". If the event lacks the key, a value
    // from the container stays.
    MoveField(event, envelope, key);
  }
  envelope["event_data"] = std::move(event);
  return std::make_optional(std::move(envelope));
}

std::string EventBuilder::ToString() const {
  const auto envelope = ToJObject();
  return envelope ? DumpJson(*envelope) : "";
}

bool EventBuilder::MoveField(Json& from, Json& to, const std::string& key) {
  const auto field = from.find(key);
  if (field == from.end()) return false;
  to[key] = std::move(*field);
  from.erase(field);
  return true;
}

}  // namespace vantorel::sdk
