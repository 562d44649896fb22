// The records of the in-house analytics service. Each type declares its keys once, as a RecordSchema, which
// one writer and one reader walk. Both check every value against the service's limits, and throw RecordError
// for the whole record at the first that is out of bounds.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/io/json.h"

namespace vantorel::sdk {

struct RecordSchema;

class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IAnalyticData {
 public:
  virtual ~IAnalyticData() = default;

  virtual const RecordSchema& Schema() const = 0;
  // The types of the records whose keys belong in this one's envelope.
  virtual std::vector<std::type_index> DependencyTypes() const { return {}; }

  virtual engine::Json ToJObject() const;
  std::string ToJson() const;

 protected:
  void ReadJson(std::string_view text);
};

// The base of a record type that has a `static const RecordSchema Keys`.
template <class Self, class Base = IAnalyticData>
struct Record : Base {
  // Keys that the schema does not know are ignored.
  static Self FromJson(std::string_view text) {
    Self record;
    record.ReadJson(text);
    return record;
  }

  const RecordSchema& Schema() const override { return Self::Keys; }
};

// What every event record shares: it depends on the user-property record.
struct AnalyticEvent : IAnalyticData {
  static constexpr int64_t EventSchemaVersion = 1;

  std::vector<std::type_index> DependencyTypes() const override;
};

}  // namespace vantorel::sdk
