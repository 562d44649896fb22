/*
 * Holds the sync timings in mutable statics, which SyncedCopy copies when its ReadRemoteConfig
 * runs.
 */
#pragma once

#include "sdk/core/remote_config/remote_key.h"

namespace vantorel::sdk {

// Seconds.
struct SaveSystemRemoteConfig {
  static inline float SyncSessionStartCooldown = 60;
  static inline float SyncSessionStopWaitTime = 60;

  static const RemoteConfigClass Keys;
};

}  // namespace vantorel::sdk
