/*
 * Pairs the text name of each of the SDK's own remote settings with the static variable that holds
 * it, whose initial value in the struct is the default.
 */
#include "sdk/core/remote_config/zividiruv_ave_remote_configs.h"

namespace vantorel::sdk {

const RemoteConfigClass ZividiruvAVERemoteConfigs::Keys{
    {"InterstitialCooldown", InterstitialCooldown},
    {"AppOpenCooldown", AppOpenCooldown},
    {"AmazonAdNetworkEnabled", AmazonAdNetworkEnabled},
    {"ExperimentID", ExperimentID},
    {"BannerConversionValueFactors", BannerConversionValueFactors},
    {"InterstitialConversionValueFactors", InterstitialConversionValueFactors},
    {"RewardedConversionValueFactors", RewardedConversionValueFactors},
};

}  // namespace vantorel::sdk
