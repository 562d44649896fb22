/*
 * Lists the two sync timings under the names by which remote configuration knows them.
 */
#include "sdk/core/save/save_system_remote_config.h"

namespace vantorel::sdk {

const RemoteConfigClass SaveSystemRemoteConfig::Keys{
    {"SyncSessionStartCooldown", SyncSessionStartCooldown},
    {"SyncSessionStopWaitTime", SyncSessionStopWaitTime},
};

}  // namespace vantorel::sdk
