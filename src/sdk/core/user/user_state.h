// What the parts of UserUtils remember during one launch. Only they include this.
#pragma once

#include "engine/scene/runtime.h"
#include "sdk/core/settings/settings.h"
#include "sdk/core/user/user_utils.h"

namespace vantorel::sdk {

struct UserState : engine::SceneService {
  enum class LocationRequestStatus { None, Requesting, Success, Failed };

  static constexpr const char* NoAdvertisingId = "00000000-0000-0000-0000-000000000000";

  static UserState& Current() { return engine::Runtime::Current().Game().Service<UserState>(); }

  Secrets secrets;
  std::string constantUserId;
  engine::Event<> onUserIdChanged;

  std::string locationQueryUrl;
  LocationRequestStatus locationStatus = LocationRequestStatus::None;
  std::vector<UserUtils::LocationCallback> locationWaiters;

  std::string advertisingId = NoAdvertisingId;
  bool limitAdTracking = true;
  NotificationStatus notificationStatus = NotificationStatus::Authorized;
};

}  // namespace vantorel::sdk
