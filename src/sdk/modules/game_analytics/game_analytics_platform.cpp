/*
 * Translates the SDK's analytics reports into the three kinds of GameAnalytics events: design,
 * progression and ad events. Named events and their parameters mostly pass through
 * LogGenericEventWithParams, which joins the values into one event id, while ad reports pass
 * through a few shared helpers that differ in action and ad format. Initialization applies consent
 * and the build version before starting the SDK, and counts as finished one frame later. A
 * separate check inspects the keys in the settings and in the SDK's own resource and returns its
 * findings as messages.
 */
#include "sdk/modules/game_analytics/game_analytics_platform.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/waits.h"
#include "sdk/core/ads/ad_manager.h"
#include "sdk/core/analytics/analytics_vocabulary.h"
#include "sdk/core/device/phone.h"
#include "sdk/core/utilities/utils.h"
#include "sdk/core/zividiruv_ave.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

// With the key as the first part, four values make up the five parts that GameAnalytics accepts in
// a design event id.
constexpr size_t MaxDesignParameters = 4;

// Success becomes Complete, which is GameAnalytics' word for it; a status without a counterpart
// becomes Undefined.
GAProgressionStatus ProgressionOf(LevelStatus status) {
  switch (status) {
    case LevelStatus::Fail: return GAProgressionStatus::Fail;
    case LevelStatus::Success: return GAProgressionStatus::Complete;
    case LevelStatus::Start: return GAProgressionStatus::Start;
    default: return GAProgressionStatus::Undefined;
  }
}

std::string ValueText(const AnalyticsValue& value) { return ToText(value); }

std::string AdsPlatformId() {
  // There may be no ad manager, so the pointer is tested before it is asked for its id.
  const AdManager* ads = ZividiruvAVE::Ads();
  return ads ? ads->PlatformId() : "";
}

}  // namespace

// Only the values enter the id, not their names, so the order of the parameters carries their
// meaning. Without parameters the key is returned unchanged.
std::string GameAnalyticsPlatform::DesignEventId(const std::string& key, const AnalyticsParams& parameters) {
  std::string id = key;
  for (size_t i = 0; i < std::min(parameters.size(), MaxDesignParameters); ++i)
    id += ":" + ValueText(parameters[i].value);
  return id;
}

void GameAnalyticsPlatform::Initialize(UnifiedConsentStatus consentStatus) {
  const SDKConfigs& configs = GetSettings().SDKConfigs;
  // One missing key is enough to stop here. InitializeFinished is then never reached, so the
  // platform does not report itself as started.
  if (configs.GameAnalyticsAndroidGameKey.empty() || configs.GameAnalyticsAndroidSecretKey.empty()) {
    return SDKLog::Warning(
        "GameAnalytics, Game Analytics game key or secret key not set canceling initialization.");
  }
  SDKLog::Info("GameAnalytics, analytics starting SDK initialize.");
  _gameAnalytics.AddComponentTo(MonoHandler().Object());
  // Consent is applied before the SDK starts, so that it does not begin with another submission
  // setting than the user's choice.
  _gameAnalytics.SetEnabledEventSubmission(consentStatus.dataSharable);
  // Version "1.4.0" and cohort "B" give the build "1.4.0 B", which lets reports be split by
  // cohort. It has to be set before Initialize to count from the start.
  SetBuildVersion(Phone::Current().Device().AppVersion() + " " + configs.ABTestCohort);
  _gameAnalytics.Initialize();
  MonoHandler().StartRoutine(FinishNextFrame());
}

// Writes the build into the Android entry of the SDK's settings resource. Without the resource
// nothing is changed.
void GameAnalyticsPlatform::SetBuildVersion(const std::string& version) {
  GASettings* settings = _gameAnalytics.SettingsGA();
  if (!settings) return;
  const auto android = std::ranges::find(settings->platforms, "Android", &GASettings::Platform::name);
  // The SDK takes the build number from the player settings only when there is no Android entry to
  // hold ours; in that case the version passed in is not used.
  settings->usePlayerSettingsBuildNumber = android == settings->platforms.end();
  if (android != settings->platforms.end()) android->build = version;
}

Routine GameAnalyticsPlatform::FinishNextFrame() {
  // Puts the completion on a later frame, so InitializeFinished does not run inside the call to
  // Initialize.
  co_await NextFrame();
  InitializeFinished();
  SDKLog::Info({"GameAnalytics, analytics initialized.", "Initialize"});
}

void GameAnalyticsPlatform::DataSharableChanged(UnifiedConsentStatus consentStatus) {
  // Keeps the new status for the platform and passes the choice on at once, so consent given or
  // withdrawn during play takes effect without a restart.
  ConsentStatus = consentStatus;
  _gameAnalytics.SetEnabledEventSubmission(consentStatus.dataSharable);
}

void GameAnalyticsPlatform::LogGenericEvent(const std::string& key) {
  _gameAnalytics.NewDesignEvent(key, std::nullopt, std::nullopt);
  SDKLog::Info("GameAnalytics, log design event with key '{}' sent.", key);
}

// Here the parameters travel as custom fields beside the event, so the id stays the plain key and
// the limit of four does not apply.
void GameAnalyticsPlatform::LogGenericEventWithValue(const std::string& key, float value,
                                                     const AnalyticsParams& parameters) {
  // Stays unset when there are no parameters, so the SDK is told of no fields instead of an empty
  // set.
  std::optional<GACustomFields> fields;
  if (!parameters.empty()) {
    fields.emplace();
    for (const AnalyticsParam& pair : parameters) {
      // The first of several parameters with the same name wins: (a, 1) and (a, 2) send a = 1.
      // Without this test the assignment below would overwrite it.
      if (fields->contains(pair.name)) continue;
      (*fields)[pair.name] = std::visit(
          [](const auto& held) -> GACustomFields::mapped_type {
            using T = std::decay_t<decltype(held)>;
            // Custom fields take fewer types than our parameters do: true becomes 1, both integer
            // widths become int64_t, float becomes double, and the rest is sent as text.
            if constexpr (std::is_same_v<T, bool>) {
              return int64_t{held ? 1 : 0};
            } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, int64_t>) {
              return int64_t{held};
            } else if constexpr (std::is_floating_point_v<T>) {
              return double{held};
            } else {
              return ToText(held);
            }
          },
          pair.value);
    }
  }
  _gameAnalytics.NewDesignEvent(key, value, fields);
  SDKLog::Info("GameAnalytics, log with value design event with key '{0}' : value '{1}' sent.", key, value);
}

void GameAnalyticsPlatform::LogGenericEventWithParams(const std::string& key,
                                                      const AnalyticsParams& parameters) {
  // An event without parameters is refused, not sent as a plain one; the caller has to use
  // LogGenericEvent for that.
  if (parameters.empty())
    return SDKLog::Error(
        "GameAnalytics, no parameters found to send with event, use LogGenericEvent instead.");
  // This only warns. The surplus is cut off in DesignEventId, and the event is still sent with its
  // first four values.
  if (parameters.size() > MaxDesignParameters)
    SDKLog::Warning(
        "GameAnalytics, design event only supports up to four parameters. Ignoring other parameters.");
  const std::string id = DesignEventId(key, parameters);
  _gameAnalytics.NewDesignEvent(id, std::nullopt, std::nullopt);
  SDKLog::Info("GameAnalytics, parametered log design event with key '{}' sent.", id);
}

// Sends a progression event for every report, and a second, design event only when the caller
// added parameters of its own.
void GameAnalyticsPlatform::LogLevelEvent(int levelProgressIndex, const std::string& levelId,
                                          const std::string& levelSessionId, LevelStatus status,
                                          std::optional<float> time, const AnalyticsParams& parameters) {
  const GAProgressionStatus progression = ProgressionOf(status);
  _gameAnalytics.NewProgressionEvent(progression, std::to_string(levelProgressIndex));
  if (parameters.empty()) return;
  AnalyticsParams pairs =
      AnalyticsVocabulary::LevelParams(levelProgressIndex, levelId, levelSessionId, status, time, parameters);
  // Relies on LevelParams placing the status third. It is replaced so that the design event
  // carries the same GameAnalytics status as the progression event above; a change of order there
  // has to be followed here.
  pairs[2].value = progression;
  LogGenericEventWithParams(LevelEventKey, pairs);
}

// Banner reports arrive with the platform and ad unit as plain strings, so they go straight to the
// port without the helpers used for the other formats.
void GameAnalyticsPlatform::LogBannerAdLoadRequestedEvent(const std::string& adPlatformID,
                                                          const std::string& adUnitID) {
  _gameAnalytics.NewAdEvent(GAAdAction::Request, GAAdType::Banner, adPlatformID, adUnitID);
}
void GameAnalyticsPlatform::LogBannerAdLoadedEvent(const std::string& adPlatformID,
                                                   const std::string& adUnitID) {
  _gameAnalytics.NewAdEvent(GAAdAction::Loaded, GAAdType::Banner, adPlatformID, adUnitID);
}
void GameAnalyticsPlatform::LogBannerAdShownEvent(const std::string& adPlatformID,
                                                  const std::string& adUnitID) {
  _gameAnalytics.NewAdEvent(GAAdAction::Show, GAAdType::Banner, adPlatformID, adUnitID);
}
void GameAnalyticsPlatform::LogBannerAdClickedEvent(const std::string& adPlatformID,
                                                    const std::string& adUnitID) {
  _gameAnalytics.NewAdEvent(GAAdAction::Clicked, GAAdType::Banner, adPlatformID, adUnitID);
}

// A load request comes without an event to take ids from, so the platform is asked of the ad
// manager and no ad unit is named.
void GameAnalyticsPlatform::Requested(GAAdType type) {
  _gameAnalytics.NewAdEvent(GAAdAction::Request, type, AdsPlatformId(), "");
}

// The event's platform fills the SDK-name slot and its instance id the placement slot of the ad
// event.
void GameAnalyticsPlatform::Ad(GAAdAction action, GAAdType type, const AdEvent& event) {
  _gameAnalytics.NewAdEvent(action, type, event.PlatformId, event.InstanceId);
}

// The error sent is Unknown whatever the event says, so the reason for a failed show cannot be
// read from GameAnalytics.
void GameAnalyticsPlatform::FailedShow(GAAdType type, const AdErrorEvent& event) {
  _gameAnalytics.NewAdEvent(GAAdAction::FailedShow, type, event.PlatformId, event.InstanceId,
                            GAAdError::Unknown);
}

// Reports twice: an ad event with the action Undefined, which carries network and placement, and a
// design event whose name alone tells that an opportunity was missed.
void GameAnalyticsPlatform::MissedOpportunity(GAAdType type, const std::string& sdkName,
                                              const std::string& placement, const std::string& designEvent) {
  _gameAnalytics.NewAdEvent(GAAdAction::Undefined, type, sdkName, placement);
  LogGenericEvent(designEvent);
}

void GameAnalyticsPlatform::LogInterstitialMissedOpportunityEvent(const AdErrorEvent& event) {
  MissedOpportunity(GAAdType::Interstitial, event.PlatformId, event.InstanceId,
                    InterstitialMissedOpportunity);
}
void GameAnalyticsPlatform::LogRewardedMissedOpportunityEvent(const std::string&, const std::string& adUnitID,
                                                              const std::string& adOrigin) {
  // The origin of the ad goes where the interstitial report puts the platform; the platform id
  // received is not used.
  MissedOpportunity(GAAdType::RewardedVideo, adOrigin, adUnitID, RewardedMissedOpportunity);
}
void GameAnalyticsPlatform::LogAppOpenAdMissedOpportunityEvent(const std::string&,
                                                               const std::string& adUnitID,
                                                               const std::string& adOrigin) {
  MissedOpportunity(GAAdType::AppOpen, adOrigin, adUnitID, AppOpenAdMissedOpportunity);
}

// Native ads are reported as design events, not ad events, with the values in the order that
// AnalyticsVocabulary gives them.
void GameAnalyticsPlatform::LogNativeAdImpressionEarned(const std::string& platformId,
                                                        const std::string& channel) {
  LogGenericEventWithParams(NativeAdImpressionEarnedParamName,
                            AnalyticsVocabulary::NativeAdParams(platformId, channel));
}
void GameAnalyticsPlatform::LogNativeAdPlaybackStarted(const std::string& platformId,
                                                       const std::string& channel) {
  LogGenericEventWithParams(NativeAdPlaybackStartedParamName,
                            AnalyticsVocabulary::NativeAdParams(platformId, channel));
}
void GameAnalyticsPlatform::LogNativeAdReady(const std::string& platformId) {
  LogGenericEventWithParams(NativeAdReadyParamName, AnalyticsVocabulary::NativeAdReadyParams(platformId));
}
void GameAnalyticsPlatform::LogNativeAdFailed(const std::string& platformId, const std::string& message) {
  LogGenericEventWithParams(NativeAdFailedParamName,
                            AnalyticsVocabulary::NativeAdFailedParams(platformId, message));
}

void GameAnalyticsPlatform::LogAudioAdMissedOpportunityEvent(const std::string& adOrigin,
                                                             const std::string& gameScreen,
                                                             AudioAdFormat format, const std::string& network,
                                                             const std::string&, const std::string& reason) {
  // The order matters: the values are joined into the id in this sequence and without their names,
  // up to the limit of four.
  const AnalyticsParams pairs{{"adOrigin", adOrigin},
                              {"gameScreen", gameScreen},
                              {"adType", NameOf(format)},
                              {"network", network},
                              {"reason", sdk::Utils::ToSnakeCase(reason).value_or("")}};
  LogGenericEventWithParams(AudioAdMissedOpportunity, pairs);
}

void GameAnalyticsPlatform::LogAudioAdCompletedSuccess(const std::string& adOrigin,
                                                       const std::string& gameScreen, AudioAdFormat format,
                                                       const std::string& network,
                                                       const std::string& placementId, const AudioAdInfo&) {
  LogGenericEventWithParams(AudioAdCompletedSuccess, AnalyticsVocabulary::AudioAdCompletedSuccessParams(
                                                         adOrigin, gameScreen, format, network, placementId));
}

// The game screen and the ad info are accepted for the interface's sake but do not enter the
// event.
void GameAnalyticsPlatform::LogAudioAdCompletedFail(const std::string& adOrigin, const std::string&,
                                                    AudioAdFormat format, const std::string& network,
                                                    const std::string& placementId,
                                                    AudioAdPlaybackResult result, const AudioAdInfo&) {
  LogGenericEventWithParams(AudioAdCompletedFailed, AnalyticsVocabulary::AudioAdCompletedFailParams(
                                                        adOrigin, format, network, placementId, result));
}

// The check applies when an installed analytics module has "gameanalytic" in its name, in any
// case: "GameAnalyticsModule" matches. With no analytics module installed it does not apply.
bool GameAnalyticsIntegrationCheck::IsShouldIntegrationCheck(const Settings&,
                                                             const ModuleRegistry::Modules& installed) const {
  const auto analytics = installed.find(ModuleType::Analytic);
  if (analytics == installed.end()) return false;
  return std::ranges::any_of(analytics->second, [](const ModuleInfo& module) {
    return ToLower(module.name).find("gameanalytic") != std::string::npos;
  });
}

// Collects all findings instead of stopping at the first, so one run shows everything that has to
// be filled in.
std::vector<IntegrationCheckMessage> GameAnalyticsIntegrationCheck::IntegrationCheck(
    const Settings& settings) const {
  std::vector<IntegrationCheckMessage> findings;
  // Each finding carries a pointer to this check, so the check has to live as long as its messages
  // are in use.
  const auto error = [&](std::string description) {
    findings.push_back({this, IntegrationCheckMessage::Type::Error, std::move(description)});
  };
  if (settings.SDKConfigs.GameAnalyticsAndroidGameKey.empty())
    error("GameAnalytics Android Game Key can not be empty.");
  if (settings.SDKConfigs.GameAnalyticsAndroidSecretKey.empty())
    error("GameAnalytics Android Secret Key can not be empty.");
  const GASettings* resource = _gameAnalytics.SettingsGA();
  // The platform entries below live in this resource, so without it the check ends with what it
  // has found so far.
  if (!resource) {
    error("Resources/GameAnalytics/Settings is empty.");
    return findings;
  }
  for (const GASettings::Platform& platform : resource->platforms) {
    // Only Android entries are examined; a resource without one adds no finding.
    if (platform.name != "Android") continue;
    if (platform.gameKey.empty())
      error(fmt::format("Resources/GameAnalytics/Settings - {0} Game Key can not be empty.", platform.name));
    if (platform.secretKey.empty())
      error(
          fmt::format("Resources/GameAnalytics/Settings - {0} Secret Key can not be empty.", platform.name));
  }
  return findings;
}

}  // namespace vantorel::sdk
