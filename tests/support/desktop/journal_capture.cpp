/*
 * Subscribes to a journal and keeps a copy of each entry in the order recorded. One mutex guards
 * the list, so entries may arrive while a test reads. The readers return copies, which stay valid
 * after later calls or Clear().
 */
#include "support/desktop/journal_capture.h"

namespace vantorel::test {

using engine::Json;

JournalCapture::JournalCapture(desktop::Journal& journal) {
  journal.OnRecorded.Add(this, [this](const Json& entry) {
    const std::lock_guard lock(_mutex);
    _entries.push_back(entry);
  });
}

std::vector<std::string> JournalCapture::Calls(std::string_view service) const {
  const std::lock_guard lock(_mutex);
  std::vector<std::string> calls;
  for (const Json& entry : _entries) {
    // Entries are const here, so the subscript adds no missing key: each entry must have "service"
    // and "call".
    if (entry["service"] == service) calls.push_back(entry["call"]);
  }
  return calls;
}

std::vector<Json> JournalCapture::Args(std::string_view service, std::string_view call) const {
  const std::lock_guard lock(_mutex);
  std::vector<Json> args;
  for (const Json& entry : _entries) {
    if (entry["service"] == service && entry["call"] == call) args.push_back(entry["args"]);
  }
  return args;
}

std::vector<Json> JournalCapture::Entries() const {
  const std::lock_guard lock(_mutex);
  return _entries;
}

void JournalCapture::Clear() {
  const std::lock_guard lock(_mutex);
  _entries.clear();
}

}  // namespace vantorel::test
