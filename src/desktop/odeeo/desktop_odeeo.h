// The stand-in for Odeeo. It starts with or without a network. A unit without an ad keeps trying to load
// one, and reports the first failure and the success. An ad makes no sound, and stands still while the app
// is paused.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "desktop/ads/ad_stand_in.h"
#include "desktop/ads/ad_views.h"
#include "sdk/modules/odeeo/odeeo_port.h"

namespace vantorel::desktop {

class DesktopOdeeo final : public sdk::odeeo::Port, public AdStandIn {
 public:
  static constexpr double RetrySeconds = 10;

  explicit DesktopOdeeo(Journal& journal);

  const sdk::odeeo::IconAnchor* FindIconAnchor() override;
  void SetIsChildDirected(bool isChildDirected) override;
  void SetLogLevel(sdk::odeeo::LogLevel level) override;
  void Initialize(const std::string& appId) override;
  void SetGdprConsent(bool consent) override;
  void SetPublisherUserID(const std::string& userId) override;
  void OnApplicationPause(bool pause) override;

  void CreateAudioIconAd(const std::string& placementId) override;
  void CreateRewardedAudioIconAd(const std::string& placementId) override;
  void LinkToIconAnchor(const std::string& placementId, const sdk::odeeo::IconAnchor* anchor) override;
  void CreateAudioBannerAd(const std::string& placementId) override;
  void CreateRewardedAudioBannerAd(const std::string& placementId) override;
  void SetBannerPosition(const std::string& placementId, sdk::odeeo::BannerPosition position) override;
  sdk::odeeo::AdUnitEvents& AdUnitCallbacks(const std::string& placementId) override;
  bool IsAdAvailable(const std::string& placementId) override;
  void ShowAd(const std::string& placementId) override;
  void RemoveAd(const std::string& placementId) override;
  void SetProgressBar(const std::string& placementId, engine::Color color) override;

  // The one that the scene has.
  std::optional<sdk::odeeo::IconAnchor> iconAnchor{{AudioAdView::UsualIconPlace}};

 private:
  struct Unit {
    sdk::odeeo::PlacementType type{};
    sdk::odeeo::AdUnitEvents events;
    engine::Vector2 iconPlace = AudioAdView::UsualIconPlace;
    std::optional<engine::Color> barColor;
    bool isLoaded = false;
  };

  void Create(std::string_view call, const std::string& placementId, sdk::odeeo::PlacementType type);
  engine::Routine Load(Unit* unit, double seconds);
  engine::Routine Play(Unit* unit);

  std::map<std::string, Unit> _units;
  Unit* _playing = nullptr;
  std::optional<AudioAdView> _view;
  bool _isRemoved = false;
  bool _isAppPaused = false;
};

}  // namespace vantorel::desktop
