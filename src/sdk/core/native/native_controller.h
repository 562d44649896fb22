// The store's own "rate us" dialog. Main thread only.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "sdk/core/common/pause_reason_provider.h"

namespace vantorel::sdk {

class NativePlatformBase {
 public:
  virtual ~NativePlatformBase() = default;

  virtual void ShowRateUsPopup() = 0;
};

class NativeController final : public IPauseReasonProvider {
 public:
  explicit NativeController(engine::Component& monoHandler);

  // Whether the dialog appears is up to the store, and nothing tells whether the player rated.
  void ShowRateUsPopup();
  void SendPauseReason() override { OnPauseReasonProvided.Raise("NativeController"); }

 private:
  std::unique_ptr<NativePlatformBase> _nativePlatform;
};

}  // namespace vantorel::sdk
