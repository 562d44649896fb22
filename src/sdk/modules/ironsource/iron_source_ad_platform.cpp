/*
 * Adapts the IronSource mediation SDK to the common ad platform, with Amazon bids and the
 * ad-quality SDK beside it. The constructor subscribes to the SDK's events, Initialize sets
 * consent and options and then starts both SDKs, and InitializeFinished follows from an event.
 * Load optionally asks Amazon for a bid first and then loads from IronSource. Interstitial and
 * rewarded ads are shown through BeginShow, which does the bookkeeping, while app open ads are not
 * supported.
 */
#include "sdk/modules/ironsource/iron_source_ad_platform.h"

#include "engine/core/strings.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/core/user/user_utils.h"

namespace vantorel::sdk {
namespace {

// Only the top or bottom edge is kept: TopRight becomes TOP and BottomLeft becomes BOTTOM. Any
// other position also ends up at the bottom, but with a warning.
IronSourceBannerPosition GetBannerPosition(BannerPosition position) {
  using enum BannerPosition;
  if (position == TopLeft || position == TopCenter || position == TopRight)
    return IronSourceBannerPosition::TOP;
  if (position != BottomLeft && position != BottomCenter && position != BottomRight) {
    SDKLog::Warning("IronSource, unsupported banner position. Returning {} position.",
                    IronSourceBannerPosition::BOTTOM);
  }
  return IronSourceBannerPosition::BOTTOM;
}

ISAdQualityLogLevel GetLogLevelForISAdQuality(LogLevel level) {
  switch (level) {
    case LogLevel::None: return ISAdQualityLogLevel::NONE;
    case LogLevel::Error: return ISAdQualityLogLevel::ERROR;
    case LogLevel::Warning: return ISAdQualityLogLevel::WARNING;
    case LogLevel::Debug: return ISAdQualityLogLevel::DEBUG;
    // Info lands here, as does any level that is not listed.
    default: return ISAdQualityLogLevel::INFO;
  }
}

}  // namespace

IronSourceAdPlatform::IronSourceAdPlatform(SdkContext& context, IronSourcePort& ironSource,
                                           AdQualityPort& adQuality, AmazonPort& amazon)
    : AdPlatformBase(context),
      _ironSource(ironSource),
      _adQuality(adQuality),
      _amazonNetworkController(context.settings, amazon),
      _bannerPosition(GetBannerPosition(context.settings.BannerPosition)) {
  // Subscribing in the constructor puts the handlers in place before Initialize can cause any
  // event.
  ironSource.OnImpressionDataReady.Add(this, &IronSourceAdPlatform::OnImpressionDataReady);
  ironSource.OnSdkInitializationCompleted.Add(this, [this] {
    InitializeFinished();
    SDKLog::Info({"IronSource, sdk Initialization Completed.", "OnSdkInitializationCompleted"});
  });
  SubscribeToBanner();
  SubscribeToInterstitial();
  SubscribeToRewarded();
}

// Gives the format's name as used inside log sentences, for example "rewarded" for Rewarded.
std::string IronSourceAdPlatform::WordFor(AdType format) { return engine::ToLower(NameOf(format)); }

void IronSourceAdPlatform::Initialize(UnifiedConsentStatus consentStatus) {
  // Without an app key this returns before it stores the consent or touches any of the SDKs.
  if (IronSourceAppKey().empty()) {
    SDKLog::Error("IronSource, App Key not set canceling initialization.");
    return;
  }
  ConsentStatus = consentStatus;
  InitializeIronSource(consentStatus.cmpConsentResult.DataSharable());
}

void IronSourceAdPlatform::InitializeIronSource(bool dataSharable) {
  const LogLevel logLevel = GetSettings().LogLevel;
  // From Info upwards this turns on the test suite, the ad-quality test mode and the adapters'
  // debug output.
  const bool isVerbose = logLevel >= LogLevel::Info;
  _amazonNetworkController.Initialize();
  // The impression report reads it later.
  UserUtils::GetAdvertisingId({});

  SDKLog::Info("IronSource, consent status: {}", dataSharable);
  // Consent and the options below go in before init, so that the SDK starts with them already in
  // force.
  _ironSource.setConsent(dataSharable);
  SDKLog::Info("IronSource, validating integration.");
  _ironSource.SetPauseGame(true);
  // With manual loading the SDK does not fetch rewarded ads by itself; each one has to be
  // requested through LoadFromIronSource.
  _ironSource.setManualLoadRewardedVideo(true);
  _ironSource.shouldTrackNetworkState(true);
  _ironSource.validateIntegration();
  // The test suite that ShowDebugger launches needs this before init, so it is enabled only when
  // the log level was Info or above at that time.
  if (isVerbose) _ironSource.setMetaData("is_test_suite", "enable");
  SDKLog::Info("IronSource, ad mediation initializing.");
  _ironSource.init(IronSourceAppKey(), {IronSourceAdUnits::Banner, IronSourceAdUnits::Interstitial,
                                        IronSourceAdUnits::RewardedVideo});

  SDKLog::Info("IronSource AdQuality, initializing.");
  // The platform passes itself as the callback, which brings the result to the two
  // adQualitySdkInit methods. _userId is the value held now.
  _adQuality.Initialize(IronSourceAppKey(), {this, isVerbose, GetLogLevelForISAdQuality(logLevel), _userId});
  _ironSource.setAdaptersDebug(isVerbose);
}

void IronSourceAdPlatform::adQualitySdkInitSuccess() {
  SDKLog::Info("IronSource AdQuality, initialize successfully.");
  _isAdQualityInitialized = true;
}

void IronSourceAdPlatform::adQualitySdkInitFailed(ISAdQualityInitError error,
                                                  const std::string& errorMessage) {
  SDKLog::Error("IronSource AdQuality, initialize failed {} message: {}.", error, errorMessage);
  _isAdQualityInitialized = false;
}

// Keeps the whole status for the platform, while the mediation SDK is told only whether data may
// be shared.
void IronSourceAdPlatform::DataSharableChanged(UnifiedConsentStatus consentStatus) {
  ConsentStatus = consentStatus;
  _ironSource.setConsent(consentStatus.cmpConsentResult.DataSharable());
}

void IronSourceAdPlatform::SetUserId(const std::string& userId) {
  _userId = userId;
  _ironSource.setUserId(userId);
}

void IronSourceAdPlatform::ShowDebugger() {
  _ironSource.validateIntegration();
  _ironSource.launchTestSuite();
}

void IronSourceAdPlatform::SetSegment(const std::string& key, const std::string& value) {
  SDKLog::Info("IronSource, segment set.");
  _ironSource.setSegment({{{key, value}}});
}

void IronSourceAdPlatform::Load(AdType format) {
  SDKLog::Info("IronSourceAdPlatform, loading {} ad.", WordFor(format));
  if (!IsAmazonAdsEnabled()) {
    LoadFromIronSource(format);
    return;
  }
  SDKLog::Info("IronSourceAdPlatform, loading {} ad with Amazon.", WordFor(format));
  // The IronSource load waits for Amazon's answer and follows with or without a bid. If the
  // controller has no slot id for the format, the answer comes at once and the load starts within
  // this call.
  AskForBid(format, "IronSourceAdPlatform", [this, format] { LoadFromIronSource(format); });
}

// `logSource` is kept as a bare pointer and read when the answer arrives, possibly frames later,
// so pass a string literal. Capturing `this` relies on the controller being a member: once it is
// destroyed with the platform, it no longer answers.
void IronSourceAdPlatform::AskForBid(AdType format, const char* logSource, std::function<void()> then) {
  const auto onComplete = [this, format, logSource, then](const std::string& key, const std::string& data) {
    // Two empty texts mean no bid. A bid must be set before `then` runs, because `then` starts the
    // load that is to use it.
    if (!key.empty() && !data.empty()) {
      _ironSource.setNetworkData(key, data);
      SDKLog::Info({"{}, {} fill - Amazon network data set.", "AskForBid"}, logSource, WordFor(format));
    }
    if (then) then();
  };
  switch (format) {
    case AdType::Banner: _amazonNetworkController.LoadBanner(onComplete); break;
    case AdType::Rewarded: _amazonNetworkController.LoadRewarded(onComplete); break;
    // Anything but a banner or a rewarded ad is treated as an interstitial, here and in
    // LoadFromIronSource, so an app open request must not reach either.
    default: _amazonNetworkController.LoadInterstitial(onComplete);
  }
}

void IronSourceAdPlatform::LoadFromIronSource(AdType format) {
  SDKLog::Info("IronSourceAdPlatform, loading {} ad from IronSource.", WordFor(format));
  switch (format) {
    case AdType::Banner:
      _ironSource.loadBanner(IronSourceBannerSize::Standard, _bannerPosition);
      // Banners are reported with their ad unit through a call of their own, and the return keeps
      // them from being reported again by LoadRequested below.
      BannerLoadRequested(IronSourceAdUnits::Banner);
      return;
    case AdType::Rewarded: _ironSource.loadRewardedVideo(); break;
    default: _ironSource.loadInterstitial();
  }
  LoadRequested(format);
}

void IronSourceAdPlatform::ShowBanner() {
  _ironSource.displayBanner();
  SDKLog::Info("IronSource, showing banner ad.");
  BannerShowed(IronSourceAdUnits::Banner);
}

void IronSourceAdPlatform::HideBanner() {
  _ironSource.hideBanner();
  SDKLog::Info("IronSource, hiding banner ad.");
}

// Does the steps common to both full-screen formats and returns true when the caller should now
// call the SDK's own show method. For an ad that is not ready it records a missed opportunity and
// leaves the back-off as it was.
bool IronSourceAdPlatform::BeginShow(AdType format, bool isAvailable, const std::string& adUnit) {
  if (!isAvailable) {
    SDKLog::Info("IronSource, {} ad will not be shown since it is not ready.", format);
    MissedOpportunity(FailureRecord(format, "missed_opportunity", static_cast<int>(AdFailReason::NotReady)));
    return false;
  }
  // Reaching this point means an ad was loaded, so delays built up by earlier failures no longer
  // apply to this format.
  BackOffOf(format).Reset();
  SDKLog::Info("IronSource, showing {} ad.", WordFor(format));
  Show(format, adUnit);
  return true;
}

void IronSourceAdPlatform::ShowInterstitial() {
  if (BeginShow(AdType::Interstitial, IsInterstitialAvailable(), IronSourceAdUnits::Interstitial))
    _ironSource.showInterstitial();
}

void IronSourceAdPlatform::ShowRewarded() {
  // Readiness comes from the _rewardedReady flag here, whereas the interstitial asks
  // IsInterstitialAvailable.
  if (BeginShow(AdType::Rewarded, _rewardedReady, IronSourceAdUnits::RewardedVideo))
    _ironSource.showRewardedVideo();
}

void IronSourceAdPlatform::LoadAppOpen() {
  SDKLog::Debug("IronSourceAdPlatform, can not load app open ad. Not supported.");
}

bool IronSourceAdPlatform::IsAppOpenAvailable() {
  SDKLog::Debug("IronSourceAdPlatform, can not check app open ad availability. Not supported.");
  return false;
}

void IronSourceAdPlatform::ShowAppOpen() {
  SDKLog::Warning("IronSourceAdPlatform, can not show app open ad. Not supported.");
  // Unlike LoadAppOpen, which only logs, a show request is also reported as failed, so it does not
  // end without a result.
  ShowFinishedFail(FailureRecord(AdType::AppOpen, "ad_show_failed", static_cast<int>(AdFailReason::Unknown)));
}

}  // namespace vantorel::sdk
