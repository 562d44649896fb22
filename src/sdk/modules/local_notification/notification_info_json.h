// The text in which the platform keeps the notification that last opened the app: a JSON object with the
// record's member names as keys, in order, and null for what is absent or empty. The delivery time is local,
// in ISO 8601 with its offset: "2025-06-02T09:30:00.25+02:00".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/notifications/notification_records.h"

namespace vantorel::sdk {

// "null" for none.
std::string NotificationInfoToJson(const std::optional<NotificationInfo>& info);
// Throws std::runtime_error for a text that is not such an object.
std::optional<NotificationInfo> NotificationInfoFromJson(std::string_view text);

}  // namespace vantorel::sdk
