#pragma once

#include <gmock/gmock.h>

#include "support/sdk/sdk_test.h"

namespace vantorel::sdk {

// Observes the SDK through the debug lines of its dummy platforms.
class DummyCallsTest : public test::SdkTest {
 protected:
  DummyCallsTest() { GetSettings().LogLevel = LogLevel::Debug; }

  // The calls since the log was last cleared whose names start so, each as "Name" or "Name(arguments)".
  std::vector<std::string> DummyCalls(std::initializer_list<std::string_view> nameStarts) const {
    std::vector<std::string> found;
    for (const std::string& line : log.Lines()) {
      const size_t triggered = line.find(" triggered with");
      if (triggered == std::string::npos) continue;
      std::string call = line.substr(line.rfind("| ") + 2);
      if (std::ranges::none_of(nameStarts, [&](auto start) { return call.starts_with(start); })) continue;
      const size_t from = line.find(' ', triggered + std::size(" triggered")) + 1;
      const size_t to = line.rfind(" params.");
      if (to >= from) call += "(" + line.substr(from, to - from) + ")";
      found.push_back(call);
    }
    return found;
  }
};

}  // namespace vantorel::sdk
