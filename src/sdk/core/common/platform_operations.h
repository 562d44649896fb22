// For a service whose manager only passes calls on. Its operations are listed once, in a macro whose rows are
//   X(result type, name, (parameters), (arguments))
// and the list is expanded three times: in the platform base, in the manager and in the dummy.
#pragma once

#include <string_view>

#include "sdk/core/log/sdk_log.h"

#define VANTOREL_ABSTRACT_OPERATION(Result, Name, Parameters, Arguments) virtual Result Name Parameters = 0;

// The manager keeps its platform in `_platform`.
#define VANTOREL_FORWARDED_OPERATION(Result, Name, Parameters, Arguments) \
  Result Name Parameters { return _platform->Name Arguments; }

// Logs the call and gives the result type's empty value.
// The parameter and argument lists come with their own parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VANTOREL_DUMMY_OPERATION(Result, Name, Parameters, Arguments) \
  Result Name Parameters override {                                   \
    ::vantorel::sdk::DummyOperation{#Name} Arguments;                 \
    return Result();                                                  \
  }
// NOLINTEND(bugprone-macro-parentheses)

namespace vantorel::sdk {

struct DummyOperation {
  template <class... Args>
  void operator()(const Args&... args) const {
    SDKLog::DummyCall(name, args...);
  }

  std::string_view name;
};

}  // namespace vantorel::sdk
