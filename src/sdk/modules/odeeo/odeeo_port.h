// The Odeeo SDK, as far as the adapter uses it. It answers on the main thread, never inside the call.
//
// An ad unit is known by its placement id. It loads by itself, after it is created and after each ad, and
// reports the outcome through OnAvailabilityChanged.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk::odeeo {

enum class LogLevel { None, Info, Debug };
VANTOREL_ENUM_NAMES(LogLevel, None, Info, Debug)

enum class PlacementType { AudioBannerAd, RewardedAudioBannerAd, AudioIconAd, RewardedAudioIconAd };

enum class BannerPosition { BottomCenter };
VANTOREL_ENUM_NAMES(BannerPosition, BottomCenter)

enum class CloseReason {
  AdCompleted,
  AdExpired,
  UserClose,
  VolumeChanged,
  UserCancel,
  AdRemovedByDev,
  Other
};

enum class ShowFailure { NotAvailable, AnotherAdIsPlaying, PlaybackError };

struct AdData {
  PlacementType placementType{};
  double eCPM = 0;
};

// Where the icons go.
struct IconAnchor {
  // Shares of the screen, from its lower-left corner.
  engine::Vector2 position{};
};

struct AdUnitEvents {
  engine::Event<bool, const AdData&> OnAvailabilityChanged;
  engine::Event<> OnShow;
  // With the placement id and a message.
  engine::Event<const std::string&, ShowFailure, const std::string&> OnShowFailed;
  engine::Event<CloseReason> OnClose;
  engine::Event<> OnClick;
  engine::Event<> OnPause;
  engine::Event<> OnResume;
  engine::Event<> OnMute;
  // With the amount.
  engine::Event<float> OnReward;
  engine::Event<> OnRewardedPopupAppear;
  engine::Event<> OnRewardedPopupClosed;
  engine::Event<> OnImpression;
};

class Port {
 public:
  virtual ~Port() = default;

  // Null when the scene has none.
  virtual const IconAnchor* FindIconAnchor() = 0;

  virtual void SetIsChildDirected(bool isChildDirected) = 0;
  virtual void SetLogLevel(LogLevel level) = 0;
  virtual void Initialize(const std::string& appId) = 0;
  virtual void SetGdprConsent(bool consent) = 0;
  virtual void SetPublisherUserID(const std::string& userId) = 0;
  virtual void OnApplicationPause(bool pause) = 0;

  virtual void CreateAudioIconAd(const std::string& placementId) = 0;
  virtual void CreateRewardedAudioIconAd(const std::string& placementId) = 0;
  virtual void LinkToIconAnchor(const std::string& placementId, const IconAnchor* anchor) = 0;
  virtual void CreateAudioBannerAd(const std::string& placementId) = 0;
  virtual void CreateRewardedAudioBannerAd(const std::string& placementId) = 0;
  virtual void SetBannerPosition(const std::string& placementId, BannerPosition position) = 0;
  virtual AdUnitEvents& AdUnitCallbacks(const std::string& placementId) = 0;
  virtual bool IsAdAvailable(const std::string& placementId) = 0;
  virtual void ShowAd(const std::string& placementId) = 0;
  virtual void RemoveAd(const std::string& placementId) = 0;
  virtual void SetProgressBar(const std::string& placementId, engine::Color color) = 0;

  engine::Event<> OnInitializationFinished;
  // With the error's code and text.
  engine::Event<int, const std::string&> OnInitializationFailed;
};

}  // namespace vantorel::sdk::odeeo
