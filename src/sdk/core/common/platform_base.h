// The seam between the core and the modules. Each service has an abstract platform class; a module or the
// core's dummy implements it. The manager calls its virtual operations, and it answers only by raising its
// own events, through protected raisers. Main thread only.
#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "sdk/core/common/consent.h"
#include "sdk/core/common/sdk_context.h"

namespace vantorel::sdk {

// What all platforms share. Derive from it directly when readiness is reported with arguments, or not at
// all; otherwise from PlatformBase.
class ServicePlatform : public engine::Tracked, public SdkContextUser {
 public:
  virtual ~ServicePlatform() = default;

  bool IsInitialized() const { return _isInitialized; }

 protected:
  explicit ServicePlatform(SdkContext& context) : SdkContextUser(context) {}

  void SetInitialized(bool initialized) { _isInitialized = initialized; }

 private:
  bool _isInitialized = false;
};

class PlatformBase : public ServicePlatform {
 public:
  engine::Event<> OnInitializeFinished;

 protected:
  using ServicePlatform::ServicePlatform;

  void InitializeFinished() {
    SetInitialized(true);
    OnInitializeFinished.Raise();
  }
};

}  // namespace vantorel::sdk
