/*
 * Bridges the SDK's managers to the analytics client by turning their events into static calls on
 * Threnvia. Construction only registers for the moment the managers exist; OnManagersCreated then
 * hooks a handler onto each source. Initialize starts the client and, when that reports back, adds
 * the new-session hook and sends the sign-up if it was not recorded before. Session events are put
 * together at send time from notification, tracking, consent, login and module state. Level
 * reports, the level listener and notification consent act for hyper-casual games only.
 */
#include "sdk/modules/threnvia/threnvia_adapter.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "sdk/core/analytics/analytics_manager.h"
#include "sdk/core/app_tracking/app_tracking_manager.h"
#include "sdk/core/authentication/authentications_manager.h"
#include "sdk/core/consent/data_collection_manager.h"
#include "sdk/core/events/user_data.h"
#include "sdk/core/notifications/notification_manager.h"
#include "sdk/core/panels/admin_panel.h"
#include "sdk/core/remote_config/remote_config_manager.h"
#include "sdk/core/save/save_manager.h"
#include "sdk/core/user/user_utils.h"
#include "sdk/core/user/user_utils_save.h"
#include "sdk/core/utilities/utils.h"
#include "sdk/core/zividiruv_ave.h"
#include "sdk/modules/threnvia/threnvia.h"

namespace vantorel::sdk::threnvia {

namespace {

// Missing settings count as not hyper-casual, so the handlers that ask stay silent.
bool IsHyperCasual() {
  const Settings* settings = ZividiruvAVE::GetSettings();
  return settings && settings->GameType == GameType::HyperCasual;
}

// The first installed module of that kind whose name holds one of the texts.
template <class Platform>
Platform PlatformOf(ModuleType kind, std::initializer_list<std::pair<const char*, Platform>> names,
                    Platform none) {
  const auto& installed = ZividiruvAVE::InstalledModules();
  const auto modules = installed.find(kind);
  if (modules == installed.end()) return none;
  for (const auto& module : modules->second) {
    // Only the module name is lowered, so the texts passed in must be lower case already:
    // "ironsource" matches a module called "IronSource", but "IronSource" as a text would match
    // nothing.
    const std::string name = engine::ToLower(module.name);
    // Module order wins over table order. With an applovin module installed before an ironsource
    // one, the result is ApplovinMax although ironsource is listed first.
    for (const auto& [text, platform] : names) {
      if (name.find(text) != std::string::npos) return platform;
    }
  }
  return none;
}

bool IsGdprCountry() {
  return ZividiruvAVE::GetDataCollectionManager()->GetGDPRComplianceResult() == GDPRComplianceResult::Applies;
}
bool IsDataSharable() { return ZividiruvAVE::GetDataCollectionManager()->IsDataSharable(); }
bool CmpDataSharable() {
  return ZividiruvAVE::GetDataCollectionManager()->GetCMPConsentResult().DataSharable();
}

const char* NameOf(ConsentResult result) { return result == ConsentResult::accept ? "accept" : "reject"; }
constexpr const char* SignUpScreen = "sign_up";

}  // namespace

ThrenviaAdapter::ThrenviaAdapter() {
  ZividiruvAVE::OnManagersCreated.Add(this, &ThrenviaAdapter::OnManagersCreated);
}

// The event is static and outlives the adapter, so the registration made under this key must not
// stay behind.
ThrenviaAdapter::~ThrenviaAdapter() { ZividiruvAVE::OnManagersCreated.RemoveAll(this); }

void ThrenviaAdapter::OnManagersCreated() {
  RemoteConfigManager& remoteConfig = *ZividiruvAVE::RemoteConfig();
  // One trigger of the session event; the new-session hook added in Initialize is another.
  remoteConfig.OnLoadingCompleted.Add(this, [this] { SendSessionEvent(); });
  // The event brings no data, so the whole list is read again and tests already reported are
  // passed once more, as updates.
  remoteConfig.OnUserABDataUpdated.Add(this, [] {
    for (const UserABConfigData& test : ZividiruvAVE::RemoteConfig()->UserAbConfigDataList()) {
      Threnvia::AddOrUpdateABTestData(
          ABTestData(test.isForNewUser, test.testId, test.testName, test.testVariant));
    }
  });
  DataCollectionManager& consent = *ZividiruvAVE::GetDataCollectionManager();
  // The action here is the SDK's name for the status, not the local accept or reject text.
  consent.OnATTDialogResult.Add(
      this, [](ATTStatus status) { SendConsentEvent(sdk::NameOf(status), "att_status", SignUpScreen); });
  // Only Rejected is sent as reject; every other status goes out as accept.
  consent.OnConsentStatusChanged.Add(this, [](GDPRConsentStatus status) {
    SendConsentEvent(
        NameOf(status == GDPRConsentStatus::Rejected ? ConsentResult::reject : ConsentResult::accept), "gdpr",
        SignUpScreen);
  });
  consent.OnCMPConsentResultChanged.Add(this, [](CMPConsentResult result, const std::string& gameScreen) {
    // The conversion may give nothing or an empty text, and both fall back to the sign-up screen.
    const std::optional<std::string> screen = Utils::ToSnakeCase(gameScreen);
    SendConsentEvent(NameOf(result.DataSharable() ? ConsentResult::accept : ConsentResult::reject), "cmp",
                     screen && !screen->empty() ? *screen : SignUpScreen);
  });
  // The reverse of the GDPR mapping: only Authorized is accept, everything else is reject. The
  // game type is checked when the event arrives, not when the handler is added.
  ZividiruvAVE::GetNotificationManager()->OnPermissionChanged.Add(this, [](PermissionStatus status) {
    if (!IsHyperCasual()) return;
    SendConsentEvent(
        NameOf(status == PermissionStatus::Authorized ? ConsentResult::accept : ConsentResult::reject),
        "notification", SignUpScreen);
  });
  AnalyticsManager& analytics = *ZividiruvAVE::Analytics();
  analytics.OnLevelUpdated.Add(this, [](int level) {
    if (IsHyperCasual()) SetHyperCasualUserData(level);
  });
  // This source knows only names, so the new-user flag and test id are filled with false and 0.
  analytics.OnABTestDataUpdated.Add(this, [](const std::string& testName, const std::string& variantName) {
    Threnvia::AddOrUpdateABTestData(ABTestData(false, 0, testName, variantName));
  });
  // A login on a platform other than Facebook is still reported, under the action "undefined".
  ZividiruvAVE::Authentication()->OnLoginSuccessfully.Add(
      this,
      [](const std::string&, const std::string& userId, AuthPlatform platform, const std::string& source) {
        Threnvia::SendEvent(SocialData("social_login",
                                       platform == AuthPlatform::Facebook ? "facebook_login" : "undefined",
                                       source, userId));
      });
  ZividiruvAVE::AppTracking()->OnInviteLinkGenerated.Add(
      this, [](const std::string&, const std::string& referenceToken, const std::string& source) {
        Threnvia::SendEvent(SocialData("social_share", "share_link_create", source, referenceToken));
      });
}

void ThrenviaAdapter::Initialize() {
  // The callback can arrive after the adapter is destroyed, so the lifetime is tested before this
  // is touched. The result is ignored: the panel item, session hook and sign-up follow a failed
  // start too.
  Threnvia::Initialize([this, lifetime = Lifetime()](bool) {
    if (lifetime.expired()) return;
    if (AdminPanel* panel = ZividiruvAVE::GetAdminPanel()) {
      panel->AddAdminPanelItemWithLineItem("Threnvia User Id", Threnvia::UserId());
    }
    Threnvia::OnNewSession().Add(this, [this] { SendSessionEvent(); });
    SignUp();
  });
}

void ThrenviaAdapter::SignUp() {
  if (Saved<ThrenviaAdapterSave>().IsSignedUp) return;
  AppTrackingManager* tracking = ZividiruvAVE::AppTracking();
  const bool isReferred = tracking && tracking->IsDeferredDeepLink();
  Threnvia::SendSignUpEvent(isReferred, isReferred ? tracking->ReferrerId() : "");
  // Saved after the send, so a crash between the two steps repeats the sign-up instead of losing
  // it.
  SaveManager::Set(&ThrenviaAdapterSave::IsSignedUp, true);
}

void ThrenviaAdapter::SendSessionEvent() {
  std::string notificationId;
  bool isNotificationLogin = false;
  if (NotificationManager* notifications = ZividiruvAVE::GetNotificationManager()) {
    const std::optional<NotificationInfo> last = notifications->GetLastNotificationInfo();
    if (last && !last->Data.empty()) {
      // Without an id a repeat cannot be recognised, so it counts as a login each time and clears
      // the remembered id. The sequence A, A, no id, A gives login, none, login, login.
      if (!last->Id) {
        notificationId = last->Data;
        _lastNotificationId.reset();
        isNotificationLogin = true;
      } else if (_lastNotificationId != last->Id) {
        notificationId = last->Data;
        _lastNotificationId = last->Id;
        isNotificationLogin = true;
      }
    }
  }
  AppTrackingManager& tracking = *ZividiruvAVE::AppTracking();
  // A direct deep link replaces whatever the notification supplied. A deferred one is left out, as
  // SignUp reports its referrer.
  if (tracking.IsFoundDeepLinkReferrer() && !tracking.IsDeferredDeepLink()) {
    notificationId = tracking.ReferrerId();
    isNotificationLogin = true;
  }
  // With no saved name, the user id is sent as the username.
  const std::string savedName = Saved<ThrenviaSave>().Username;
  Threnvia::SendSessionEvent(GetIdentifications(), isNotificationLogin, notificationId, IsGdprCountry(),
                             IsDataSharable(), CmpDataSharable(), Saved<UserUtilsSave>().CountryCode,
                             savedName.empty() ? Threnvia::UserId() : savedName, "");
}

Identifications ThrenviaAdapter::GetIdentifications() {
  const auto tracker = PlatformOf<AppTrackingPlatform>(
      ModuleType::AppTracking,
      {{"adjust", AppTrackingPlatform::Adjust}, {"appsflyer", AppTrackingPlatform::Appsflyer}},
      AppTrackingPlatform::Unknown);
  const AppTrackingManager& tracking = *ZividiruvAVE::AppTracking();
  // Stands as it is while there is no conversion data, with only platform and id filled in.
  AttributionInfo attribution{.Platform = tracker, .Id = tracking.AppTrackingUserId()};
  if (const auto data = tracking.GetAppTrackingConversionData()) {
    // Replaces the whole record, id included. The values are positional, so they must follow the
    // field order of AttributionInfo.
    attribution = {tracker,
                   data->Id,
                   data->NetworkName.value_or(""),
                   data->CampaignName.value_or(""),
                   data->AdSetName.value_or(""),
                   data->AdName.value_or(""),
                   data->IsOrganic};
  }
  std::string firebaseId;
  // The first platform whose name contains "firebase" wins; without one the id stays empty.
  for (const auto& [platform, userId] : ZividiruvAVE::Analytics()->GetUserIdsEachPlatform()) {
    if (engine::ToLower(platform).find("firebase") != std::string::npos) {
      firebaseId = userId;
      break;
    }
  }
  const auto mediation = PlatformOf<AdMediationPlatform>(
      ModuleType::Ad,
      {{"ironsource", AdMediationPlatform::IronSource}, {"applovin", AdMediationPlatform::ApplovinMax}},
      AdMediationPlatform::Unknown);
  const AuthenticationsManager& authentication = *ZividiruvAVE::Authentication();
  // Filled only while Facebook is the platform logged in.
  const std::string facebookId = authentication.LoggedInPlatform() == AuthPlatform::Facebook
                                     ? AuthenticationsManager::GetUserId(AuthPlatform::Facebook)
                                     : "";
  return Identifications(attribution, facebookId, "", MediationInfo{mediation, UserUtils::UserId()},
                         firebaseId, std::nullopt);
}

// The consent flags are read at send time, so each event carries the current state beside the
// change that caused it.
void ThrenviaAdapter::SendConsentEvent(const std::string& action, const std::string& type,
                                       const std::string& screen) {
  Threnvia::SendConsentEvent(IsGdprCountry(), IsDataSharable(), CmpDataSharable(), action, type, screen);
}

void ThrenviaAdapter::SendLevelEvent(int levelProgressIndex, LevelStatus status, const std::string& levelId,
                                     const std::string& sessionId, std::optional<float> time) {
  if (!IsHyperCasual()) return;
  ProgressType progress{};
  switch (status) {
    case LevelStatus::Fail: progress = ProgressType::Fail; break;
    case LevelStatus::Success: progress = ProgressType::Finish; break;
    case LevelStatus::Start: progress = ProgressType::Start; break;
    case LevelStatus::Skip: progress = ProgressType::Skip; break;
    case LevelStatus::Retry: progress = ProgressType::Retry; break;
    case LevelStatus::Halt: progress = ProgressType::Halt; break;
    // A new LevelStatus needs its own case above, or reporting it throws in a hyper-casual game;
    // other games have returned before the switch.
    default: throw std::out_of_range("status");
  }
  // The previous level is derived, not tracked: index 5 is sent as 4 to 5, even for a retry.
  Threnvia::SendEvent(LevelData(levelProgressIndex - 1, levelProgressIndex, levelId, sessionId, time,
                                progress, "experience"));
}

// Supplies the pair of user records the client needs before it can build events, both from the
// same level.
void ThrenviaAdapter::SetHyperCasualUserData(int64_t level) {
  Threnvia::SetUserData(std::make_shared<HyperCasualUserData>(level),
                        std::make_shared<HyperCasualLiteUserData>(level));
}

}  // namespace vantorel::sdk::threnvia
