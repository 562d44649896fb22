// How the mediation SDK's events become the core's records.
#include <algorithm>

#include "engine/core/strings.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/modules/ironsource/impression_report.h"
#include "sdk/modules/ironsource/iron_source_ad_platform.h"

namespace vantorel::sdk {
namespace {

using Ad = const IronSourceAdInfo&;
using Error = const IronSourceError&;

// The word is looked up in an ad unit's name after that name has been put in lower case, so a new
// word has to be in lower case too.
struct AdUnitKind {
  std::string_view word;
  AdType format;
  ISAdQualityAdType adQualityType;
};

// An impression is of the first kind whose word is in its ad unit's name.
constexpr AdUnitKind AdUnitKinds[] = {
    {"banner", AdType::Banner, ISAdQualityAdType::BANNER},
    {"inter", AdType::Interstitial, ISAdQualityAdType::INTERSTITIAL},
    {"reward", AdType::Rewarded, ISAdQualityAdType::REWARDED},
};

// Missing revenue, lifetime revenue and conversion value become 0 here, so a reader of the result
// cannot tell them from a real 0. The format is an argument because the data has only the ad
// unit's name. Designated initializers must follow the order in which AdInfo declares its members.
AdInfo ToAdInfo(const IronSourceImpressionData& data, AdType format) {
  return {.AdUnitID = data.adUnit,
          .NetworkName = data.adNetwork,
          .Placement = data.placement,
          .Revenue = data.revenue.value_or(0),
          .RevenuePrecision = data.precision,
          .AdType = format,
          .AuctionId = data.auctionId,
          .Country = data.country,
          .Ab = data.ab,
          .SegmentName = data.segmentName,
          .InstanceName = data.instanceName,
          .InstanceId = data.instanceId,
          .LifetimeRevenue = data.lifetimeRevenue.value_or(0),
          .EncryptedCPM = data.encryptedCPM,
          .ConversionValue = data.conversionValue.value_or(0),
          .AllData = data.allData};
}

}  // namespace

// The fields are filled by position. For a rewarded ad and "ad_ready" the name is
// "rewarded_ad_ready". The revenue goes in as the optional it is, without the 0 that ToAdInfo()
// puts in for a missing one.
AdSuccessEvent IronSourceAdPlatform::SuccessRecord(AdType format, std::string_view what, Ad ad) const {
  return {fmt::format("{}_{}", WordFor(format), what),
          format,
          "",
          ad.revenue,
          "usd",
          PlatformID(),
          ad.adNetwork,
          ad.instanceId,
          ad.instanceName};
}

// The code stands before the format here, unlike in SuccessRecord(). A failed load comes without
// an ad, so the default empty one leaves the network and the instance blank.
AdErrorEvent IronSourceAdPlatform::FailureRecord(AdType format, std::string_view what, int code,
                                                 Ad ad) const {
  return {fmt::format("{}_{}", WordFor(format), what),
          code,
          format,
          "",
          PlatformID(),
          ad.adNetwork,
          ad.instanceId,
          ad.instanceName};
}

// Banners have no back-off: a failed load is reported and nothing here schedules another.
void IronSourceAdPlatform::SubscribeToBanner() {
  IronSourceBannerEvents& events = _ironSource.BannerEvents;
  events.OnLoaded.Add(this, [this](Ad ad) {
    SDKLog::Info({"IronSource, banner ad loaded.", "OnBannerAdLoadedEvent"});
    BannerLoadFinishedSuccess(SuccessRecord(AdType::Banner, "ad_ready", ad));
    // The bid is for the refresh that the mediation will make by itself.
    constexpr const char* Source = "IronSourceAdPlatform - OnBannerAdLoadedEvent";
    SDKLog::Info({"{}, loading banner ad with Amazon.", "OnBannerAdLoadedEvent"}, Source);
    // The empty continuation means that no load follows the bid.
    if (IsAmazonAdsEnabled()) AskForBid(AdType::Banner, Source, {});
  });
  events.OnLoadFailed.Add(this, [this](Error error) {
    SDKLog::Warning({"IronSource, banner ad load failed with error code {}", "OnBannerAdLoadFailedEvent"},
                    error);
    BannerLoadFinishedFail(FailureRecord(AdType::Banner, "ad_load_fail", error.code));
  });

  // The handler runs long after this function has returned, so it keeps its own copy of the name.
  const auto note = [this](IronSourceAdEvent& event, std::string name) {
    event.Add(this, [name](Ad) { SDKLog::Write(LogLevel::Info, "triggered " + name, name); });
  };
  note(events.OnClicked, "OnBannerAdClickedEvent");
  note(events.OnScreenPresented, "OnBannerAdScreenPresentedEvent");
  note(events.OnScreenDismissed, "OnBannerAdScreenDismissedEvent");
  note(events.OnLeftApplication, "OnBannerAdLeftApplicationEvent");
  // A second handler on the same event: the one from note() writes the log line, this one tells
  // the core. It passes the format's constant, "banner", and not a record of the ad.
  events.OnClicked.Add(this, [this](Ad) { BannerClicked(IronSourceAdUnits::Banner); });
}

void IronSourceAdPlatform::SubscribeToInterstitial() {
  // Being static, Format can be used in the handlers below without being captured.
  static constexpr AdType Format = AdType::Interstitial;
  IronSourceFullScreenEvents& events = _ironSource.InterstitialEvents;
  events.OnReady.Add(this, [this](Ad ad) {
    SDKLog::Info({"IronSource, interstitial ad ready.", "OnInterstitialAdReadyEvent"});
    OnReady(Format, ad);
  });
  events.OnLoadFailed.Add(this, [this](Error error) {
    SDKLog::Warning(
        {"IronSource, interstitial ad load failed with error code {}", "OnInterstitialAdLoadFailedEvent"},
        error);
    OnLoadFailed(Format, error);
  });
  events.OnShowFailed.Add(this, [this](Error error, Ad ad) {
    SDKLog::Error(
        {"IronSource, interstitial ad show failed with error code {}", "OnInterstitialAdShowFailedEvent"},
        error);
    // The event names the ad that failed, so this record can carry its network and instance.
    ShowFinishedFail(FailureRecord(Format, "ad_show_failed", error.code, ad));
  });

  using Raiser = void (AdPlatformBase::*)(const AdSuccessEvent&);
  // One string serves twice: "ad_show_succeeded" is logged as "ad show succeeded" and recorded as
  // "interstitial_ad_show_succeeded". The last argument is the core's method that takes the
  // record.
  const auto pass = [this](IronSourceAdEvent& event, std::string what, Raiser raise) {
    event.Add(this, [this, what, raise](Ad ad) {
      SDKLog::Info({"IronSource, interstitial {}.", "OnInterstitialAdEvent"},
                   engine::ReplaceAll(what, "_", " "));
      (this->*raise)(SuccessRecord(Format, what, ad));
    });
  };
  pass(events.OnOpened, "ad_opened", &IronSourceAdPlatform::AdOpened);
  pass(_ironSource.OnInterstitialShowSucceeded, "ad_show_succeeded", &IronSourceAdPlatform::Showed);
  pass(events.OnClicked, "ad_clicked", &IronSourceAdPlatform::Clicked);
  pass(events.OnClosed, "ad_closed", &IronSourceAdPlatform::ShowFinishedSuccess);
}

// The port has no readiness query for rewarded ads, so these handlers keep _rewardedReady, which
// IsRewardedAvailable() returns.
void IronSourceAdPlatform::SubscribeToRewarded() {
  static constexpr AdType Format = AdType::Rewarded;
  IronSourceFullScreenEvents& events = _ironSource.RewardedVideoEvents;
  events.OnReady.Add(this, [this](Ad ad) {
    // Set before the load is reported, so that whoever hears of it and asks IsRewardedAvailable()
    // gets true.
    _rewardedReady = true;
    SDKLog::Info({"IronSource, {} rewarded video ready.", "OnRewardedVideoAdReadyEvent"}, ad.auctionId);
    OnReady(Format, ad);
  });
  events.OnLoadFailed.Add(this, [this](Error error) {
    SDKLog::Warning(
        {"IronSource, rewarded video fail to load error: {}.", "OnRewardedVideoAdLoadFailedEvent"},
        error.description);
    OnLoadFailed(Format, error);
  });
  events.OnOpened.Add(this, [this](Ad ad) {
    // An opened ad is used up. The flag falls before AdOpened(), so that nobody told of the
    // opening still sees an ad available.
    _rewardedReady = false;
    SDKLog::Info({"IronSource, {} rewarded video ad opened.", "OnRewardedVideoAdOpenedEvent"}, ad.auctionId);
    AdOpened(SuccessRecord(Format, "ad_opened", ad));
  });
  events.OnShowFailed.Add(this, [this](Error error, Ad ad) {
    SDKLog::Error(
        {"IronSource, {} rewarded ad showing failed with error : {}", "OnRewardedVideoAdShowFailedEvent"},
        ad.auctionId, error);
    ShowFinishedFail(FailureRecord(Format, "ad_show_failed", error.code));
  });
  events.OnClosed.Add(this, [this](Ad ad) {
    SDKLog::Info({"IronSource, rewarded ad closed.", "OnRewardedVideoAdClosedEvent"});
    ShowFinishedSuccess(SuccessRecord(Format, "ad_closed", ad));
  });
  // The reward has an event of its own. It is passed on whenever it comes, before or after
  // OnClosed, and neither handler waits for the other.
  _ironSource.OnRewarded.Add(this, [this](Ad ad) {
    SDKLog::Info(
        {"IronSource, {} OnRewardedVideoAdRewardedEvent triggered.", "OnRewardedVideoAdRewardedEvent"},
        ad.auctionId);
    RewardEarned(SuccessRecord(Format, "ad_earned", ad));
  });
  events.OnClicked.Add(this, [this](Ad ad) {
    SDKLog::Info({"IronSource, {} OnRewardedVideoAdClickedEvent triggered.", "OnRewardedVideoAdClickedEvent"},
                 ad.auctionId);
    Clicked(SuccessRecord(Format, "ad_clicked", ad));
  });
}

// For interstitials and rewarded ads. BackOffOf() would give a banner the interstitial's back-off,
// so banners must not come through here. The reset makes the next failure start again from the
// shortest wait.
void IronSourceAdPlatform::OnReady(AdType format, Ad ad) {
  LoadFinishedSuccess(SuccessRecord(format, "ad_ready", ad));
  BackOffOf(format).Reset();
}

// The retry goes through Load() and not straight to LoadFromIronSource(), so it takes the same way
// as a first load. With the exponent capped at 5 the wait grows to 2^5 = 32 seconds at the most.
void IronSourceAdPlatform::OnLoadFailed(AdType format, Error error) {
  LoadFinishedFail(FailureRecord(format, "ad_load_fail", error.code));
  BackOffOf(format).Schedule([this, format] { Load(format); });
}

// Finds the format from the ad unit's name, then reports the revenue to the core, to the
// ad-quality SDK and, except for banners, to the server. A null record or an unknown ad unit ends
// it early, and then none of them hears of the impression.
void IronSourceAdPlatform::OnImpressionDataReady(const IronSourceImpressionData* data) {
  if (!data) {
    SDKLog::Error("IronSource, impression data is null.");
    return;
  }
  SDKLog::Info("IronSource, ad impression data ready event for {} with revenue: {} network: {}", data->adUnit,
               data->revenue, data->adNetwork);
  const std::string adUnit = engine::ToLower(data->adUnit);
  // The order of the table decides when two words fit: "Inter_Reward_1" counts as an interstitial,
  // because "inter" is tried before "reward".
  const AdUnitKind* kind = std::ranges::find_if(
      AdUnitKinds, [&](const AdUnitKind& each) { return adUnit.find(each.word) != std::string::npos; });
  if (kind == std::end(AdUnitKinds)) {
    SDKLog::Error("AdUnit type : {}", data->adUnit);
    return;
  }

  const AdInfo info = ToAdInfo(*data, kind->format);
  const bool isBanner = kind->format == AdType::Banner;
  if (isBanner) {
    BannerImpression(data->adUnit, info);
  } else {
    // The impression data derives from IronSourceAdInfo, so it can stand in for the ad here.
    Impression(SuccessRecord(kind->format, "ad_impression_data_ready", *data), info);
  }
  // A missing revenue is reported as 0, since info has already replaced it.
  _adQuality.SendCustomMediationRevenue(
      {ISAdQualityMediationNetwork::SELF_MEDIATED, kind->adQualityType, info.Revenue, info.Placement});
  // The routine gets the settings by address, so they have to stay alive until it ends.
  if (!isBanner) MonoHandler().StartRoutine(SendImpressionToServer(&GetSettings(), info));
}

}  // namespace vantorel::sdk
