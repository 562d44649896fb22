/*
 * Starts each notification platform with the saved switch. Later changes arrive through
 * OnIsEnabledChanged, which the manager calls.
 */
#include "sdk/core/notifications/notification_platforms.h"

#include "sdk/core/notifications/notification_manager_save.h"
#include "sdk/core/save/save_manager.h"

namespace vantorel::sdk {

NotificationPlatformBase::NotificationPlatformBase(SdkContext& context)
    : PlatformBase(context), _isEnabled(Saved<NotificationManagerSave>().IsEnabled) {}

}  // namespace vantorel::sdk
