// The stand-in for the ad mediation. It starts with or without a network, and shows placeholders.
//
// A full-screen ad raises: opened, show succeeded (interstitials only), the impression, rewarded (after the
// countdown), and closed once the game is running again.
#pragma once

#include <optional>
#include <string>

#include "desktop/ads/ad_stand_in.h"
#include "desktop/ads/ad_views.h"
#include "sdk/modules/ironsource/iron_source_port.h"

namespace vantorel::desktop {

// Holds one Slot for each ad format, and at most one banner routine and one full-screen card. The
// slots refer to events of the port, which as a base class exists before them and outlives them.
class DesktopIronSource final : public sdk::IronSourcePort, public AdStandIn {
 public:
  // In real time, from an impression to the earliest moment of the next refresh.
  static constexpr double BannerRefreshSeconds = 30;

  explicit DesktopIronSource(Journal& journal);

  void setConsent(bool consent) override;
  void SetPauseGame(bool pause) override;
  void setManualLoadRewardedVideo(bool isManual) override;
  void shouldTrackNetworkState(bool track) override;
  void validateIntegration() override;
  void setMetaData(const std::string& key, const std::string& value) override;
  void init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
  void setAdaptersDebug(bool enabled) override;
  void setUserId(const std::string& userId) override;
  void onApplicationPause(bool pause) override;
  void launchTestSuite() override;
  void setSegment(const sdk::IronSourceSegment& segment) override;
  void setNetworkData(const std::string& networkKey, const std::string& networkData) override;

  void loadBanner(sdk::IronSourceBannerSize size, sdk::IronSourceBannerPosition position) override;
  void displayBanner() override;
  void hideBanner() override;
  void loadInterstitial() override;
  bool isInterstitialReady() override;
  void showInterstitial() override;
  void loadRewardedVideo() override;
  void showRewardedVideo() override;

 private:
  // A full-screen slot runs from NotLoaded through Loading and Ready to Showing, and back to
  // NotLoaded. A failed load also leads back. The banner never reaches Showing: it is on display
  // while its slot is Ready.
  enum class State { NotLoaded, Loading, Ready, Showing };

  struct Slot {
    std::string adUnit;
    // For the full-screen formats this is the port's OnReady event.
    sdk::IronSourceAdEvent& onLoaded;
    engine::Event<const sdk::IronSourceError&>& onLoadFailed;
    State state = State::NotLoaded;
    // A used ad stays here until the next load succeeds, so only the state tells whether it can be
    // shown.
    sdk::IronSourceAdInfo ad;
  };

  void Load(Slot& slot);
  void FinishLoad(Slot& slot);
  // Empty when a load can succeed. The start is checked first, then the network, then NoFill.
  std::optional<sdk::IronSourceError> LoadError() const;
  std::optional<sdk::IronSourceError> ShowError(const Slot& slot) const;
  void Show(Slot& slot, sdk::IronSourceFullScreenEvents& events);
  engine::Routine RunFullScreenAd(Slot* slot, sdk::IronSourceFullScreenEvents* events);
  engine::Routine RunBanner();
  void ReportImpression(const Slot& slot);

  Slot _banner{sdk::IronSourceAdUnits::Banner, BannerEvents.OnLoaded, BannerEvents.OnLoadFailed};
  Slot _interstitial{sdk::IronSourceAdUnits::Interstitial, InterstitialEvents.OnReady,
                     InterstitialEvents.OnLoadFailed};
  Slot _rewarded{sdk::IronSourceAdUnits::RewardedVideo, RewardedVideoEvents.OnReady,
                 RewardedVideoEvents.OnLoadFailed};
  bool _isStarted = false;
  bool _pausesGame = false;
  // Summed over all three formats since this object was made, and not stored: three impressions at
  // 0.0125 make 0.0375.
  double _lifetimeRevenue = 0;
  sdk::IronSourceBannerPosition _bannerPosition = sdk::IronSourceBannerPosition::BOTTOM;
  engine::RoutineHandle _bannerRoutine;
  std::optional<PlaceholderBanner> _bannerView;
  // Also the sign that a full-screen ad is showing, for both formats together.
  std::optional<PlaceholderAd> _card;
};

}  // namespace vantorel::desktop
