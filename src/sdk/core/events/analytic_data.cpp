/*
 * Turns records into JSON and back by handing them to record_values, and rethrows its Violation as
 * RecordError. Callers thus catch one error type for text that does not parse and for values out
 * of bounds.
 */
#include "sdk/core/events/analytic_data.h"

#include "sdk/core/events/record_schema.h"
#include "sdk/core/events/user_data.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

RecordError ErrorFor(const record_values::Violation& violation) {
  return RecordError(violation.problem + (violation.showsPath ? " - path: " + violation.path : ""));
}

}  // namespace

Json IAnalyticData::ToJObject() const {
  try {
    return record_values::Write(*this, {});
  } catch (const record_values::Violation& violation) {
    throw ErrorFor(violation);
  }
}

std::string IAnalyticData::ToJson() const { return DumpJson(ToJObject()); }

void IAnalyticData::ReadJson(std::string_view text) {
  std::string problem;
  const auto json = ParseJson(text, &problem);
  if (!json) throw RecordError(problem);
  try {
    // A violation may come after some fields are already set. FromJson then returns nothing, so
    // the half-read record is lost with the throw.
    record_values::Read(*json, *this, {});
  } catch (const record_values::Violation& violation) {
    throw ErrorFor(violation);
  }
}

// typeid needs the complete UserData, which the header does not include.
std::vector<std::type_index> AnalyticEvent::DependencyTypes() const { return {typeid(UserData)}; }

}  // namespace vantorel::sdk
