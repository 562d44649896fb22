/*
 * Plays the ad mediation with three slots, for banner, interstitial and rewarded ads. A load goes
 * through Load() and FinishLoad(), which makes an ad or raises a failure; it can succeed only
 * after init() has been answered. Show() checks a slot and starts RunFullScreenAd(), while
 * displayBanner() starts RunBanner(), which waits for a loaded banner and refreshes it until
 * hideBanner(). Both routines report to ReportImpression(), which adds up the revenue.
 */
#include "desktop/ironsource/desktop_iron_source.h"

#include <nlohmann/json.hpp>

#include "desktop/next_frame.h"
#include "engine/core/log.h"
#include "engine/io/network.h"
#include "engine/scene/runtime.h"
#include "engine/scene/waits.h"
#include "sdk/core/utilities/utils.h"

namespace vantorel::desktop {

using namespace engine;
using namespace sdk;

DesktopIronSource::DesktopIronSource(Journal& journal)
    : AdStandIn(journal, {"ironsource",
                          "IronSource",
                          {"AnswerSeconds", "AdSeconds", "Ecpm", "FailStart", "NoFill", "FailShows"},
                          {.AdSeconds = 3, .Ecpm = 12.5f}}) {}

void DesktopIronSource::setConsent(bool consent) { Record(__func__, consent); }
void DesktopIronSource::setManualLoadRewardedVideo(bool isManual) { Record(__func__, isManual); }
void DesktopIronSource::shouldTrackNetworkState(bool track) { Record(__func__, track); }
void DesktopIronSource::validateIntegration() { Record(__func__); }
void DesktopIronSource::setMetaData(const std::string& key, const std::string& value) {
  Record(__func__, key, value);
}
void DesktopIronSource::setAdaptersDebug(bool enabled) { Record(__func__, enabled); }
void DesktopIronSource::setUserId(const std::string& userId) { Record(__func__, userId); }
void DesktopIronSource::onApplicationPause(bool pause) { Record(__func__, pause); }
void DesktopIronSource::launchTestSuite() { Record(__func__); }
void DesktopIronSource::setSegment(const IronSourceSegment& segment) { Record(__func__, segment.customs); }
void DesktopIronSource::setNetworkData(const std::string& networkKey, const std::string& networkData) {
  Record(__func__, networkKey, networkData);
}

void DesktopIronSource::SetPauseGame(bool pause) {
  Record(__func__, pause);
  // Read once, when a full-screen ad starts; a change during an ad counts from the next one.
  _pausesGame = pause;
}

void DesktopIronSource::init(const std::string& /*appKey*/, const std::vector<std::string>& adUnits) {
  Record(__func__, adUnits);
  Answer([this] {
    // With FailStart no event is raised, and later loads fail with error 508.
    _isStarted = !knobs.FailStart;
    if (_isStarted) OnSdkInitializationCompleted.Raise();
  });
}

void DesktopIronSource::loadBanner(IronSourceBannerSize size, IronSourceBannerPosition position) {
  Record(__func__, NameOf(size), NameOf(position));
  _bannerPosition = position;
  Load(_banner);
}

void DesktopIronSource::loadInterstitial() {
  Record(__func__);
  Load(_interstitial);
}

void DesktopIronSource::loadRewardedVideo() {
  Record(__func__);
  Load(_rewarded);
}

// A slot that is loading or showing ignores the call. A ready one only raises its loaded event
// again, with the ad it has.
void DesktopIronSource::Load(Slot& slot) {
  if (slot.state == State::NotLoaded) {
    slot.state = State::Loading;
    Answer([this, &slot] { FinishLoad(slot); });
  } else if (slot.state == State::Ready) {
    OnNextFrame([&slot] {
      // A show in the meantime may have used the ad, so the state is checked again.
      if (slot.state == State::Ready) slot.onLoaded.Raise(slot.ad);
    });
  }
}

std::optional<IronSourceError> DesktopIronSource::LoadError() const {
  if (!_isStarted) return IronSourceError{508, "The SDK has not started"};
  if (!Network::IsReachable()) return IronSourceError{520, "No internet connection"};
  if (knobs.NoFill) return IronSourceError{509, "No ads to show"};
  return std::nullopt;
}

// Either way the state is set before the event, so that a handler may load again or show the ad at
// once.
void DesktopIronSource::FinishLoad(Slot& slot) {
  if (const auto error = LoadError()) {
    slot.state = State::NotLoaded;
    slot.onLoadFailed.Raise(*error);
    return;
  }
  slot.state = State::Ready;
  // Ecpm is the price of a thousand impressions: 12.5 gives a revenue of 0.0125 for one.
  slot.ad = {Utils::GenerateUUID(), "placeholder", "Placeholder " + slot.adUnit, "1", knobs.Ecpm / 1000.0};
  slot.onLoaded.Raise(slot.ad);
}

bool DesktopIronSource::isInterstitialReady() {
  Record(__func__);
  return _interstitial.state == State::Ready;
}

void DesktopIronSource::showInterstitial() {
  Record(__func__);
  Show(_interstitial, InterstitialEvents);
}

void DesktopIronSource::showRewardedVideo() {
  Record(__func__);
  Show(_rewarded, RewardedVideoEvents);
}

std::optional<IronSourceError> DesktopIronSource::ShowError(const Slot& slot) const {
  if (_card) return IronSourceError{1022, "Another ad is showing"};
  if (slot.state != State::Ready) return IronSourceError{509, "No ads to show"};
  if (knobs.FailShows) return IronSourceError{510, "The ad could not be shown"};
  return std::nullopt;
}

void DesktopIronSource::Show(Slot& slot, IronSourceFullScreenEvents& events) {
  const auto error = ShowError(slot);
  if (!error) {
    StartOnSystemLayer(RunFullScreenAd(&slot, &events));
    return;
  }
  // A show that fails through FailShows uses up the ad, so a new load is needed. If another ad is
  // in the way, this one stays ready.
  if (!_card && slot.state == State::Ready) slot.state = State::NotLoaded;
  OnNextFrame([&events, error, ad = slot.ad] { events.OnShowFailed.Raise(*error, ad); });
}

Routine DesktopIronSource::RunFullScreenAd(Slot* slot, IronSourceFullScreenEvents* events) {
  const bool isRewarded = slot == &_rewarded;
  const IronSourceAdInfo ad = slot->ad;
  // The game's code runs in these handlers. Whatever it throws, the card must still close.
  const auto raise = [&ad](const IronSourceAdEvent& event) {
    Guarded("an ad's handler", [&] { event.Raise(ad); });
  };
  Runtime::GameHold hold = _pausesGame ? Runtime::Current().HoldGame() : nullptr;
  AdProgress countdown(knobs.AdSeconds);
  slot->state = State::Showing;
  _card.emplace(isRewarded);
  if (isRewarded) _card->ShowProgress(countdown);

  // The pause begins at the end of a frame, and the game hears of that first.
  co_await WaitForFrames(2);
  raise(events->OnOpened);
  if (!isRewarded) raise(OnInterstitialShowSucceeded);
  ReportImpression(*slot);

  if (isRewarded) {
    while (!countdown.IsOver()) {
      co_await NextFrame();
      // Time in the background does not count towards the reward.
      if (!Runtime::Current().IsInBackground()) countdown.Advance();
      _card->ShowProgress(countdown);
    }
    raise(OnRewarded);
  }
  // For a rewarded ad, close requests are not looked at until the countdown is over and the reward
  // has been raised.
  co_await WaitUntil([this] { return _card->IsCloseRequested(); });

  // The card and the hold go first and a frame passes, so the game runs again before OnClosed. The
  // slot is NotLoaded by then, which lets the handler load the next ad.
  _card.reset();
  hold.reset();
  co_await NextFrame();
  slot->state = State::NotLoaded;
  raise(events->OnClosed);
}

void DesktopIronSource::displayBanner() {
  Record(__func__);
  // A banner may be displayed before it is loaded, as the routine waits for it. While the routine
  // runs, a second call changes nothing.
  if (!_bannerRoutine.IsRunning()) _bannerRoutine = StartOnSystemLayer(RunBanner());
}

void DesktopIronSource::hideBanner() {
  Record(__func__);
  // Without this the routine would go on reporting and refreshing a hidden banner. The slot keeps
  // its state, so a ready ad can be displayed again without a load.
  _bannerRoutine.Stop();
  _bannerView.reset();
}

Routine DesktopIronSource::RunBanner() {
  co_await NextFrame();
  co_await WaitUntil([this] { return _banner.state == State::Ready; });
  _bannerView.emplace(_bannerPosition == IronSourceBannerPosition::TOP);
  while (true) {
    // After a refresh that failed, the old banner stays but earns nothing more.
    if (_banner.state == State::Ready) ReportImpression(_banner);
    co_await WaitForRealSeconds(BannerRefreshSeconds);
    // A refresh that falls due in a pause waits for its end: with a pause from second 20 to second
    // 50, it comes at 50 and not at 30.
    co_await WaitUntil([] { return !Runtime::Current().IsGamePaused(); });
    FinishLoad(_banner);
  }
}

void DesktopIronSource::ReportImpression(const Slot& slot) {
  _lifetimeRevenue += slot.ad.revenue.value_or(0);
  IronSourceImpressionData data{slot.ad};
  data.adUnit = slot.adUnit;
  data.country = "ZZ";
  data.ab = "A";
  data.placement = "Default";
  data.precision = "BID";
  data.lifetimeRevenue = _lifetimeRevenue;
  data.allData =
      Json{{"auctionId", data.auctionId}, {"adUnit", data.adUnit}, {"revenue", data.revenue.value_or(0)}}
          .dump();
  // The handlers get a pointer to a local, valid only during the call, so they must copy what they
  // need later.
  Guarded("an impression's handler", [&] { OnImpressionDataReady.Raise(&data); });
}

}  // namespace vantorel::desktop
