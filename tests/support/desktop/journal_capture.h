#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "desktop/journal.h"

namespace vantorel::test {

// Collects what a journal records, for as long as it lives.
class JournalCapture : public engine::Tracked {
 public:
  explicit JournalCapture(desktop::Journal& journal);

  // The names of the calls that one service got, in order.
  std::vector<std::string> Calls(std::string_view service) const;
  // The argument array of each such call, in order.
  std::vector<engine::Json> Args(std::string_view service, std::string_view call) const;
  // Every call, of any service, in order: {"service": ..., "call": ..., "args": [...]}.
  std::vector<engine::Json> Entries() const;
  void Clear();

 private:
  mutable std::mutex _mutex;
  std::vector<engine::Json> _entries;
};

}  // namespace vantorel::test
