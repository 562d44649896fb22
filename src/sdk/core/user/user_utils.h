// Who the player is: the id that outlasts a reinstall, the password, the advertising id, the locale, and
// whether the GDPR applies. Main thread only; callbacks run there.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "sdk/core/common/consent.h"

namespace vantorel::sdk {

struct Settings;

enum class NotificationStatus {
  NotDetermined = 0,
  Denied = 1,
  Authorized = 2,
  Provisional = 3,
  Ephemeral = 4
};

class UserUtils {
 public:
  using OnAdvertisingIdReceived = std::function<void(const std::string& advertisingId, bool limitAdTracking)>;
  using RequestNotificationStatusCallback = std::function<void(sdk::NotificationStatus)>;
  // A failed lookup gives false and an empty code.
  using LocationCallback = std::function<void(bool gdprApplies, const std::string& countryCode)>;

  // Takes the pass phrases and the lookup's address; until then they are the default settings'.
  static void Configure(const Settings& settings);

  // Always a UUID. It is made on first use, and the setter throws for anything else.
  static std::string ConstantUserId();
  static void SetConstantUserId(const std::string& userId);
  // The id to report: the constant one, or a temporary one until CheckUserId has run.
  static std::string UserId();
  static bool IsOldUserUsingTempUserId();
  static void CheckUserId();
  static engine::Event<>& OnUserIdChangedTempToConstant();

  // Made on first use.
  static std::string UserPassword();
  // An empty argument leaves that value as it is. Throws for an id that is not a UUID.
  static void SetUserIdAndPassword(const std::string& userId, const std::string& password);
  // Also deletes every preference. The next launch is a new user's.
  static void ResetUserIdAndPassword();

  static std::string CountryCode();
  static void SetCountryCode(std::string countryCode);
  static bool GdprApplies();
  static void SetGdprApplies(bool applies);
  // Calls back once. After a lookup has succeeded, it does so at once.
  static void RequestLocationInfo(LocationCallback onComplete);

  // These two ask the phone and call back before they return. The callback may be empty.
  static void GetAdvertisingId(const OnAdvertisingIdReceived& callback);
  static void GetNotificationStatus(const RequestNotificationStatusCallback& callback);
  // The last answers.
  static std::string AdvertisingId();
  static bool LimitAdTracking();
  static sdk::NotificationStatus NotificationStatus();

  static std::string GetVendorId() { return ""; }
  static ATTStatus GetIDFAStatus() { return ATTStatus::NotDetermined; }
  static std::string GetLocaleCountry();
  static std::string GetLocaleLanguage();

  // Drops all who wait for an event or for the lookup.
  static void OnDestroy();
};

}  // namespace vantorel::sdk
