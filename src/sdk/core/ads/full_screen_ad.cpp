/*
 * Links one format of an ad platform to the subscribers of the ad manager. The constructor
 * attaches handlers to the platform's events, which run the manager's hooks and pass the events on
 * with the request's names. Show stores the callback, origin and screen that those handlers use
 * later. A failed show or a close leads to the next load, and a failed load is repeated after a
 * growing wait.
 */
#include "sdk/core/ads/full_screen_ad.h"

#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {
namespace {

// The longest wait for a reload is 64 seconds.
constexpr int MaxBackOffExponent = 6;

// The member pointers still call virtually, so the platform's own override runs.
struct Operations {
  // As the log calls the format.
  std::string_view words;
  void (AdPlatformBase::*load)();
  void (AdPlatformBase::*show)();
};

Operations OperationsOf(AdType format) {
  switch (format) {
    case AdType::Rewarded: return {"rewarded", &AdPlatformBase::LoadRewarded, &AdPlatformBase::ShowRewarded};
    case AdType::AppOpen: return {"app open", &AdPlatformBase::LoadAppOpen, &AdPlatformBase::ShowAppOpen};
    default: return {"interstitial", &AdPlatformBase::LoadInterstitial, &AdPlatformBase::ShowInterstitial};
  }
}

}  // namespace

// Ends a request in a fixed order: the caller's callback, the subscribers, then the load of the
// next ad.
template <class Record>
void FullScreenAd::Complete(const engine::Event<const Record&>& outcome, const Record& event,
                            bool succeeded) {
  // A copy, as the callback may make the next request.
  if (const auto onComplete = _onComplete) onComplete(succeeded);
  outcome.Raise(UpdateEventData(event));
  Load();
}

FullScreenAd::FullScreenAd(AdPlatformBase& platform, AdType format, Hooks hooks)
    : _platform(platform), _format(format), _backOff(platform.MonoHandler(), MaxBackOffExponent) {
  // The handlers added below hold `this`, so this object must live as long as the platform can
  // raise events.
  FullScreenAdEvents& source = platform.Events(format);

  source.OnLoadRequested.Add([this] { events.OnLoadRequested.Raise(); });
  // After waits of 2, 4 and 8 seconds, a success makes the next failure wait 2 seconds again.
  source.OnLoadedSuccess.Add([this](const AdSuccessEvent&) { _backOff.Reset(); });
  source.OnLoadedFail.Add(this, &FullScreenAd::OnLoadedFail);
  // One member pointer picks both the platform's event and its namesake here, so the two cannot be
  // mismatched.
  for (const auto member : {&FullScreenAdEvents::OnLoadedSuccess, &FullScreenAdEvents::OnOpened,
                            &FullScreenAdEvents::OnShowed, &FullScreenAdEvents::OnClicked}) {
    (source.*member).Add([this, member](const AdSuccessEvent& event) {
      (events.*member).Raise(UpdateEventData(event));
    });
  }
  source.OnImpression.Add([this](const AdSuccessEvent& event, const AdInfo& info) {
    events.OnImpression.Raise(UpdateEventData(event), info);
  });

  source.OnShow.Add([this, hooks](const std::string& adUnit) {
    hooks.beforeShow();
    events.OnShow.Raise(adUnit);
  });
  source.OnShowFailed.Add([this, hooks](const AdErrorEvent& event) {
    // A failed show counts as missed, and the closed hook is not called for it.
    hooks.missed();
    Complete(events.OnShowFailed, event, false);
  });
  source.OnClosedSuccess.Add([this, hooks](const AdSuccessEvent& event) {
    hooks.closed(true);
    Complete(events.OnClosedSuccess, event, true);
  });
  source.OnClosedFail.Add([this, hooks](const AdErrorEvent& event) {
    hooks.closed(false);
    Complete(events.OnClosedFail, event, false);
  });
}

void FullScreenAd::Load() {
  // Reloads after a wait or a close also pass here, so switching the format off ends the chain.
  // Switching it on again needs a new call of Load.
  if (!isEnabled) return;
  const Operations operations = OperationsOf(_format);
  SDKLog::Write(LogLevel::Info, fmt::format("Loading {} ad.", operations.words), "Load" + NameOf(_format));
  (_platform.*operations.load)();
}

void FullScreenAd::Show(std::function<void(bool)> onComplete, const std::string& origin,
                        const std::string& gameScreen) {
  const Operations operations = OperationsOf(_format);
  SDKLog::Write(LogLevel::Info, fmt::format("Showing {} ad.", operations.words), "Show" + NameOf(_format));
  // Stored before the platform is called, as it may finish the ad within that call.
  _onComplete = std::move(onComplete);
  _origin = origin;
  _gameScreen = gameScreen;
  (_platform.*operations.show)();
}

void FullScreenAd::OnLoadedFail(const AdErrorEvent& event) {
  // The first failure gives 2 seconds and attempt 1, the sixth and later ones 64 seconds. There is
  // no value while a reload is waiting, and then only the event is raised.
  const std::optional<int> wait = _backOff.Schedule([this] { Load(); });
  // Rewarded loads are retried as well, just without this warning.
  if (wait && _format != AdType::Rewarded) {
    SDKLog::Write(LogLevel::Warning,
                  fmt::format("Retrying {} load in {} seconds. Retry attempt no {}.",
                              OperationsOf(_format).words, *wait, _backOff.Attempts()),
                  "AdPlatform_On" + NameOf(_format) + "LoadedFail");
  }
  events.OnLoadedFail.Raise(UpdateEventData(event));
}

}  // namespace vantorel::sdk
