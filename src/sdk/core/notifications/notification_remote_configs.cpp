/*
 * Pairs each remote key's name with the static variable that holds its value, which the
 * notification manager fills and later reads.
 */
#include "sdk/core/notifications/notification_remote_configs.h"

namespace vantorel::sdk {

const RemoteConfigClass NotificationRemoteConfigs::Keys{
    {"NotificationEndTime", NotificationEndTime},
    {"NotificationStartTime", NotificationStartTime},
    {"NotificationAddTime", NotificationAddTime},
    {"MaxDelayedNotificationCount", MaxDelayedNotificationCount},
};

}  // namespace vantorel::sdk
