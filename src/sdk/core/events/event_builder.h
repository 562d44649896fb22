// Joins the records of one event into the envelope that is cached and sent: the container's keys, four keys
// that name the event, and all the others under "event_data". It refers to the records, and copies none.
#pragma once

#include <optional>

#include "sdk/core/events/analytic_data.h"

namespace vantorel::sdk {

class EventBuilder {
 public:
  // A record that it holds already is not added again.
  EventBuilder& AddEventData(const IAnalyticData& data);
  void SetContainerData(const IAnalyticData& data) { _container = &data; }
  void Reset() { *this = {}; }

  // None, and "", while it holds no record. Throws RecordError when one cannot be written, and without a
  // container.
  std::optional<engine::Json> ToJObject() const;
  std::string ToString() const;

  // Returns whether `from` had the key.
  static bool MoveField(engine::Json& from, engine::Json& to, const std::string& key);

 private:
  std::vector<const IAnalyticData*> _records;
  const IAnalyticData* _container = nullptr;
};

}  // namespace vantorel::sdk
