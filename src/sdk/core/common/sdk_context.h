// What the root hands down to every manager and platform, so that none of them has to reach up for it. A
// manager that needs another manager takes it as a further constructor argument; the phone's facts come
// through the doors in device/. The context outlives all that it is given to. Main thread only.
#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "engine/io/network.h"
#include "engine/scene/component.h"
#include "sdk/core/common/module_registry.h"
#include "sdk/core/settings/settings.h"

namespace vantorel::sdk {

class RemoteConfigClass;

struct SdkContext {
  // Whether the root's last poll found a network.
  bool IsConnectedToInternet() const { return reachability != engine::NetworkReachability::NotReachable; }

  // The root component: the host of every manager's and platform's routines and delayed calls.
  engine::Component& monoHandler;
  Settings& settings;
  ModuleRegistry modules;
  // The SDK's own, the modules' and the game's.
  std::vector<const RemoteConfigClass*> remoteConfigClasses;

  engine::NetworkReachability reachability = engine::NetworkReachability::NotReachable;
  // These two are known once all managers have been constructed, and before any is initialised.
  bool isFirstSession = false;
  engine::DateTime firstSessionDateTime;
};

// The base of what is given the context.
class SdkContextUser {
 public:
  SdkContext& Context() const { return _context; }
  engine::Component& MonoHandler() const { return _context.monoHandler; }
  Settings& GetSettings() const { return _context.settings; }

 protected:
  explicit SdkContextUser(SdkContext& context) : _context(context) {}
  ~SdkContextUser() = default;

 private:
  SdkContext& _context;
};

}  // namespace vantorel::sdk
