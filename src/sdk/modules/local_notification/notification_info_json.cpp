#include "sdk/modules/local_notification/notification_info_json.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/io/json.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

std::string LocalIsoText(DateTime local) {
  std::string text = local.Format("yyyy-MM-ddTHH:mm:ss");
  if (const int64_t fraction = local.Ticks() % TimeSpan::TicksPerSecond) {
    std::string digits = fmt::format("{:07}", fraction);
    digits.erase(digits.find_last_not_of('0') + 1);
    text += "." + digits;
  }
  const int64_t offsetMinutes = (local - Time::ToUtc(local)).ticks / TimeSpan::TicksPerMinute;
  const int64_t magnitude = std::llabs(offsetMinutes);
  return text + fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

// A text with an offset or a Z is in UTC until it is made local; one without is taken as it stands.
DateTime FromIsoText(const std::string& text) {
  const std::optional<DateTime> parsed = DateTime::Parse(text);
  if (!parsed) throw std::runtime_error("\"" + text + "\" is not a date-time");
  const bool hasZone =
      text.ends_with('Z') || text.find('+', 10) != text.npos || text.find('-', 19) != text.npos;
  return hasZone ? Time::ToLocal(*parsed) : *parsed;
}

Json TextOrNull(const std::string& text) { return text.empty() ? Json() : Json(text); }

template <class Value>
Json ValueOrNull(const std::optional<Value>& value) {
  return value ? Json(*value) : Json();
}

std::string TextOf(const Json& json, const char* key) {
  const Json& value = json.at(key);
  return value.is_null() ? std::string() : value.get<std::string>();
}

std::optional<int> IntOf(const Json& json, const char* key) {
  const Json& value = json.at(key);
  return value.is_null() ? std::nullopt : std::optional(value.get<int>());
}

}  // namespace

std::string NotificationInfoToJson(const std::optional<NotificationInfo>& info) {
  if (!info) return "null";
  const Json json = {
      {"Reschedule", info->Reschedule},
      {"Id", ValueOrNull(info->Id)},
      {"Title", TextOrNull(info->Title)},
      {"Body", TextOrNull(info->Body)},
      {"Subtitle", TextOrNull(info->Subtitle)},
      {"Data", TextOrNull(info->Data)},
      {"Group", TextOrNull(info->Group)},
      {"BadgeNumber", ValueOrNull(info->BadgeNumber)},
      {"ShouldAutoCancel", info->ShouldAutoCancel},
      {"DeliveryTime", info->DeliveryTime ? Json(LocalIsoText(*info->DeliveryTime)) : Json()},
      {"Scheduled", info->Scheduled},
      {"SmallIcon", TextOrNull(info->SmallIcon)},
      {"LargeIcon", TextOrNull(info->LargeIcon)},
  };
  return DumpJson(json);
}

std::optional<NotificationInfo> NotificationInfoFromJson(std::string_view text) {
  std::string problem;
  const std::optional<Json> json = ParseJson(text, &problem);
  if (!json) throw std::runtime_error(problem);
  if (json->is_null()) return std::nullopt;
  try {
    const Json& delivery = json->at("DeliveryTime");
    return NotificationInfo{
        .Reschedule = json->at("Reschedule").get<bool>(),
        .Id = IntOf(*json, "Id"),
        .Title = TextOf(*json, "Title"),
        .Body = TextOf(*json, "Body"),
        .Subtitle = TextOf(*json, "Subtitle"),
        .Data = TextOf(*json, "Data"),
        .Group = TextOf(*json, "Group"),
        .BadgeNumber = IntOf(*json, "BadgeNumber"),
        .ShouldAutoCancel = json->at("ShouldAutoCancel").get<bool>(),
        .DeliveryTime =
            delivery.is_null() ? std::nullopt : std::optional(FromIsoText(delivery.get<std::string>())),
        .Scheduled = json->at("Scheduled").get<bool>(),
        .SmallIcon = TextOf(*json, "SmallIcon"),
        .LargeIcon = TextOf(*json, "LargeIcon"),
    };
  } catch (const Json::exception& error) {
    throw std::runtime_error(error.what());
  }
}

}  // namespace vantorel::sdk
