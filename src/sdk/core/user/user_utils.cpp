// What UserUtils asks of the phone and of the location server. The id is in user_identity.cpp.
#include "sdk/core/user/user_utils.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/waits.h"
#include "sdk/core/device/phone.h"
#include "sdk/core/http/vantorel_http_client.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/core/save/save_manager.h"
#include "sdk/core/user/user_state.h"
#include "sdk/core/user/user_utils_save.h"

namespace vantorel::sdk {

using namespace engine;
using LocationRequestStatus = UserState::LocationRequestStatus;

namespace {

constexpr int LocationTimeoutSeconds = 3;

struct VTResponse {
  bool gdpr_applies = false;
  std::string country_code;
};

// The lookup must outlive whoever asked first.
class LocationLookupHost final : public Component {};

UserState& State() { return UserState::Current(); }

std::optional<VTResponse> ParseLocation(const std::string& body) {
  const auto reply = ParseJson(body);
  if (!reply || !reply->is_object()) return std::nullopt;
  const Json applies = reply->value("gdpr_applies", Json());
  const Json country = reply->value("country_code", Json());
  if (!applies.is_boolean() || !(country.is_string() || country.is_null())) return std::nullopt;
  return VTResponse{applies.get<bool>(), country.is_string() ? country.get<std::string>() : ""};
}

Routine LookUpLocation(Handle<Component> host) {
  const int64_t startFrame = Time::FrameCount();
  std::optional<VTResponse> location;
  if (!State().locationQueryUrl.empty()) {
    const auto reply =
        co_await VantorelHttpClient::GetAsync(State().locationQueryUrl, LocationTimeoutSeconds);
    if (reply.result == VantorelHttpClient::Result::Success) location = ParseLocation(reply.response);
  }
  // A request that fails before it is sent has finished already. Answer no sooner than the next frame, so
  // that whoever asks in the frame that started the lookup joins it instead of starting another.
  if (Time::FrameCount() == startFrame) co_await NextFrame();

  State().locationStatus = location ? LocationRequestStatus::Success : LocationRequestStatus::Failed;
  const VTResponse result = location.value_or(VTResponse());
  if (location) {
    UserUtils::SetGdprApplies(result.gdpr_applies);
    UserUtils::SetCountryCode(result.country_code);
  }
  for (const auto& waiter : std::exchange(State().locationWaiters, {})) {
    Guarded("a location callback", [&] { waiter(result.gdpr_applies, result.country_code); });
  }
  host->Object().Destroy();
}

// None, after an error line, when the phone lacks the service or fails.
template <class Answer>
std::optional<Answer> AskPhone(std::optional<Answer> (DevicePort::*question)(), std::string_view missing,
                               std::string_view tag) {
  try {
    auto answer = (Phone::Current().Device().*question)();
    if (!answer) SDKLog::Write(LogLevel::Error, missing, tag);
    return answer;
  } catch (const PhoneError& error) {
    SDKLog::Write(LogLevel::Error, error.what(), tag);
    return std::nullopt;
  }
}

}  // namespace

void UserUtils::Configure(const Settings& settings) {
  State().secrets = settings.Secrets;
  State().locationQueryUrl = settings.Endpoints.GdprLookup;
}

std::string UserUtils::CountryCode() { return Saved<UserUtilsSave>().CountryCode; }

void UserUtils::SetCountryCode(std::string countryCode) {
  SaveManager::Set(&UserUtilsSave::CountryCode, std::move(countryCode));
}

bool UserUtils::GdprApplies() { return Saved<UserUtilsSave>().GdprApplies; }

void UserUtils::SetGdprApplies(bool applies) { SaveManager::Set(&UserUtilsSave::GdprApplies, applies); }

void UserUtils::RequestLocationInfo(LocationCallback onComplete) {
  if (State().locationStatus == LocationRequestStatus::Success) {
    if (onComplete) onComplete(GdprApplies(), CountryCode());
    return;
  }
  if (onComplete) State().locationWaiters.push_back(std::move(onComplete));
  if (State().locationStatus == LocationRequestStatus::Requesting) return;
  State().locationStatus = LocationRequestStatus::Requesting;
  auto& host = Runtime::Current().Game().CreateObject("LocationLookup").AddComponent<LocationLookupHost>();
  host.StartRoutine(LookUpLocation(host));
}

void UserUtils::GetAdvertisingId(const OnAdvertisingIdReceived& callback) {
  const AdvertisingIdInfo info =
      AskPhone(&DevicePort::GetAdvertisingIdInfo,
               "[IdfaHelper.RequestAdvertisingId] appInfo NULL trying to get advertising id and tracking",
               "IdfaHelperAndroid")
          .value_or(AdvertisingIdInfo{UserState::NoAdvertisingId, true});
  State().advertisingId = info.id;
  State().limitAdTracking = info.limitAdTracking;
  if (callback) callback(info.id, info.limitAdTracking);
}

void UserUtils::GetNotificationStatus(const RequestNotificationStatusCallback& callback) {
  const bool enabled =
      AskPhone(&DevicePort::AreNotificationsEnabled,
               "[NotificationManagerCompat.areNotificationsEnabled] notificationManager NULL "
               "trying to get notification status",
               "NotificationHelper")
          .value_or(false);
  State().notificationStatus = enabled ? NotificationStatus::Authorized : NotificationStatus::Denied;
  if (callback) callback(State().notificationStatus);
}

std::string UserUtils::AdvertisingId() { return State().advertisingId; }

bool UserUtils::LimitAdTracking() { return State().limitAdTracking; }

NotificationStatus UserUtils::NotificationStatus() { return State().notificationStatus; }

std::string UserUtils::GetLocaleCountry() { return Phone::Current().Device().LocaleCountry(); }

std::string UserUtils::GetLocaleLanguage() { return Phone::Current().Device().LocaleLanguage(); }

void UserUtils::OnDestroy() {
  State().onUserIdChanged.Clear();
  State().locationWaiters.clear();
}

}  // namespace vantorel::sdk
