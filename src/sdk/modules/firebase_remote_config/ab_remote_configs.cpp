/*
 * Pairs each of the ten test strings with its own name, so that other code can find a key by a
 * built name such as "ABTestConfig3".
 */
#include "sdk/modules/firebase_remote_config/ab_remote_configs.h"

namespace vantorel::sdk {

const RemoteConfigClass ABRemoteConfigs::Keys{
    {"ABTestConfig1", ABTestConfig1},   {"ABTestConfig2", ABTestConfig2}, {"ABTestConfig3", ABTestConfig3},
    {"ABTestConfig4", ABTestConfig4},   {"ABTestConfig5", ABTestConfig5}, {"ABTestConfig6", ABTestConfig6},
    {"ABTestConfig7", ABTestConfig7},   {"ABTestConfig8", ABTestConfig8}, {"ABTestConfig9", ABTestConfig9},
    {"ABTestConfig10", ABTestConfig10},
};

}  // namespace vantorel::sdk
