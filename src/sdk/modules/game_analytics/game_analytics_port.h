// What the GameAnalytics adapter uses of the GameAnalytics SDK and of its settings resource. Main thread
// only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/scene_object.h"
#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

enum class GAProgressionStatus { Undefined, Start, Complete, Fail };
VANTOREL_ENUM_NAMES(GAProgressionStatus, Undefined, Start, Complete, Fail)

enum class GAAdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
VANTOREL_ENUM_NAMES(GAAdAction, Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded)

enum class GAAdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner, AppOpen };
VANTOREL_ENUM_NAMES(GAAdType, Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner,
                    AppOpen)

enum class GAAdError { Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };
VANTOREL_ENUM_NAMES(GAAdError, Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest,
                    UnableToPrecache)

// The resource "GameAnalytics/Settings", from which the SDK takes its keys.
struct GASettings {
  struct Platform {
    // "Android" or "iOS".
    std::string name;
    std::string gameKey;
    std::string secretKey;
    std::string build;
  };

  bool usePlayerSettingsBuildNumber = true;
  std::vector<Platform> platforms;
};

using GACustomFields = std::map<std::string, std::variant<std::string, int64_t, double>>;

class GameAnalyticsPort {
 public:
  virtual ~GameAnalyticsPort() = default;

  // Puts the SDK's component on that object.
  virtual void AddComponentTo(engine::SceneObject& object) = 0;
  // Null when the resource cannot be loaded. The SDK reads it in Initialize.
  virtual GASettings* SettingsGA() = 0;
  virtual void SetEnabledEventSubmission(bool enabled) = 0;
  virtual void Initialize() = 0;
  virtual void SetCustomId(const std::string& userId) = 0;

  virtual void NewDesignEvent(const std::string& eventId, std::optional<float> value,
                              const std::optional<GACustomFields>& customFields) = 0;
  virtual void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01) = 0;
  virtual void NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName,
                          const std::string& placement, std::optional<GAAdError> error = std::nullopt) = 0;
};

}  // namespace vantorel::sdk
