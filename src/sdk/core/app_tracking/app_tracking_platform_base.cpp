/*
 * Raises the deep-link event with the parameters the concrete platform returns at that moment.
 */
#include "sdk/core/app_tracking/app_tracking_platform_base.h"

#include <nlohmann/json.hpp>

namespace vantorel::sdk {

void AppTrackingPlatformBase::DeepLinkReceived() { OnDeepLinkReceived.Raise(DeepLinkParamsDictionary()); }

}  // namespace vantorel::sdk
