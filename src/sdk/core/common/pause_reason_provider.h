#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace vantorel::sdk {

// Something that can send the app to the background itself, with an ad or a dialog. It says so first, and
// the root then reports the pause to the managers as caused by the SDK.
class IPauseReasonProvider {
 public:
  virtual ~IPauseReasonProvider() = default;

  virtual void SendPauseReason() = 0;

  // With the provider's type name.
  engine::Event<std::string_view> OnPauseReasonProvided;
};

}  // namespace vantorel::sdk
