// The ad-mediation SDK, as far as the adapter uses it, under the vendor's own names. It answers through its
// events, on the main thread and never inside the call.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

// Each of these also contains the word by which OnImpressionDataReady() knows the format:
// "rewardedvideo" has "reward" in it, "interstitial" has "inter".
struct IronSourceAdUnits {
  static constexpr char Banner[] = "banner";
  static constexpr char Interstitial[] = "interstitial";
  static constexpr char RewardedVideo[] = "rewardedvideo";
};

enum class IronSourceBannerPosition { TOP, BOTTOM };
// The names are listed by hand, so a new enumerator has to be added here as well.
VANTOREL_ENUM_NAMES(IronSourceBannerPosition, TOP, BOTTOM)

enum class IronSourceBannerSize { Standard };
VANTOREL_ENUM_NAMES(IronSourceBannerSize, Standard)

struct IronSourceError {
  // Code 7 with the description "no fill" gives "7 : no fill".
  std::string ToString() const { return std::to_string(code) + " : " + description; }

  int code = 0;
  std::string description;
};

// The ad that an event is about. Revenues are in US dollars.
struct IronSourceAdInfo {
  std::string auctionId;
  std::string adNetwork;
  std::string instanceName;
  std::string instanceId;
  // None means that no revenue was reported, which is not the same as 0.
  std::optional<double> revenue;
};

// Deriving from the ad's record lets an impression go wherever an ad is expected, with its
// revenue, network and instance.
struct IronSourceImpressionData : IronSourceAdInfo {
  // The format is told from this name alone, by a word in it and whatever its case.
  std::string adUnit;
  std::string country;
  std::string ab;
  std::string segmentName;
  std::string placement;
  std::string precision;
  std::optional<double> lifetimeRevenue;
  std::string encryptedCPM;
  std::optional<int> conversionValue;
  std::string allData;
};

// A map, so a key has one value at a time.
struct IronSourceSegment {
  std::map<std::string, std::string> customs;
};

using IronSourceAdEvent = engine::Event<const IronSourceAdInfo&>;

// OnLoadFailed brings an error and no ad, so a record of that failure cannot name a network.
struct IronSourceBannerEvents {
  IronSourceAdEvent OnLoaded;
  engine::Event<const IronSourceError&> OnLoadFailed;
  IronSourceAdEvent OnClicked;
  IronSourceAdEvent OnScreenPresented;
  IronSourceAdEvent OnScreenDismissed;
  IronSourceAdEvent OnLeftApplication;
};

// Shared by interstitials and rewarded ads. What just one of them has stands apart in the port:
// OnInterstitialShowSucceeded and OnRewarded.
struct IronSourceFullScreenEvents {
  IronSourceAdEvent OnReady;
  engine::Event<const IronSourceError&> OnLoadFailed;
  IronSourceAdEvent OnOpened;
  // Here the ad is known, unlike in OnLoadFailed, and comes along with the error.
  engine::Event<const IronSourceError&, const IronSourceAdInfo&> OnShowFailed;
  IronSourceAdEvent OnClicked;
  IronSourceAdEvent OnClosed;
};

// Apart from isInterstitialReady() the calls return nothing, and their outcome comes through the
// public events below. The handlers have to be added before the answer they wait for arrives.
class IronSourcePort {
 public:
  virtual ~IronSourcePort() = default;

  virtual void setConsent(bool consent) = 0;
  // Whether the game stands still behind a full-screen ad.
  virtual void SetPauseGame(bool pause) = 0;
  // With true the SDK loads no rewarded ad by itself, and each one needs a loadRewardedVideo()
  // call. It has to be set before init().
  virtual void setManualLoadRewardedVideo(bool isManual) = 0;
  virtual void shouldTrackNetworkState(bool track) = 0;
  virtual void validateIntegration() = 0;
  virtual void setMetaData(const std::string& key, const std::string& value) = 0;
  virtual void init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
  virtual void setAdaptersDebug(bool enabled) = 0;
  virtual void setUserId(const std::string& userId) = 0;
  virtual void onApplicationPause(bool pause) = 0;
  virtual void launchTestSuite() = 0;
  virtual void setSegment(const IronSourceSegment& segment) = 0;
  // A bid from outside, for the next auction.
  virtual void setNetworkData(const std::string& networkKey, const std::string& networkData) = 0;

  virtual void loadBanner(IronSourceBannerSize size, IronSourceBannerPosition position) = 0;
  virtual void displayBanner() = 0;
  virtual void hideBanner() = 0;
  virtual void loadInterstitial() = 0;
  // Rewarded ads have no such query here; the adapter follows their events instead.
  virtual bool isInterstitialReady() = 0;
  virtual void showInterstitial() = 0;
  virtual void loadRewardedVideo() = 0;
  virtual void showRewardedVideo() = 0;

  engine::Event<> OnSdkInitializationCompleted;
  // The record may be null.
  engine::Event<const IronSourceImpressionData*> OnImpressionDataReady;
  IronSourceBannerEvents BannerEvents;
  IronSourceFullScreenEvents InterstitialEvents;
  IronSourceAdEvent OnInterstitialShowSucceeded;
  IronSourceFullScreenEvents RewardedVideoEvents;
  IronSourceAdEvent OnRewarded;
};

}  // namespace vantorel::sdk
