/*
 * Plays silent audio ads, with one Unit for each placement id. A Create call starts Load, which
 * marks the unit loaded once there is fill; ShowAd uses up that ad and starts Play, which shows
 * the view, raises the unit's events and starts the next Load. _playing points to the unit on show
 * and holds back loads and other shows until it ends. Routines and callers keep pointers and
 * references to units, which is why _units is a std::map from which nothing is erased.
 */
#include "desktop/odeeo/desktop_odeeo.h"

#include <nlohmann/json.hpp>

#include "desktop/next_frame.h"
#include "engine/scene/waits.h"

namespace vantorel::desktop {

using namespace engine;
using namespace sdk::odeeo;
using enum PlacementType;

DesktopOdeeo::DesktopOdeeo(Journal& journal)
    : AdStandIn(journal, {"odeeo",
                          "Odeeo",
                          {"AnswerSeconds", "AdSeconds", "Ecpm", "FailStart", "NoFill", "FailShows"},
                          {.Ecpm = 2.5f}}) {}

const IconAnchor* DesktopOdeeo::FindIconAnchor() {
  Record(__func__);
  // Points into the public member, so it holds only as long as iconAnchor is not reset; null means
  // that the scene has no anchor.
  return iconAnchor ? &*iconAnchor : nullptr;
}

void DesktopOdeeo::SetIsChildDirected(bool isChildDirected) { Record(__func__, isChildDirected); }
void DesktopOdeeo::SetLogLevel(LogLevel level) { Record(__func__, sdk::NameOf(level)); }
void DesktopOdeeo::SetGdprConsent(bool consent) { Record(__func__, consent); }
void DesktopOdeeo::SetPublisherUserID(const std::string& userId) { Record(__func__, userId); }

void DesktopOdeeo::Initialize(const std::string& /*appId*/) {
  Record(__func__);
  Answer([this] {
    if (knobs.FailStart) {
      OnInitializationFailed.Raise(403, "The app id was refused");
    } else {
      OnInitializationFinished.Raise();
    }
  });
}

void DesktopOdeeo::OnApplicationPause(bool pause) {
  Record(__func__, pause);
  // Only a flag: Play notices the change in its next frame and raises OnPause or OnResume itself.
  _isAppPaused = pause;
}

void DesktopOdeeo::CreateAudioIconAd(const std::string& placementId) {
  Create(__func__, placementId, AudioIconAd);
}
void DesktopOdeeo::CreateRewardedAudioIconAd(const std::string& placementId) {
  Create(__func__, placementId, RewardedAudioIconAd);
}
void DesktopOdeeo::CreateAudioBannerAd(const std::string& placementId) {
  Create(__func__, placementId, AudioBannerAd);
}
void DesktopOdeeo::CreateRewardedAudioBannerAd(const std::string& placementId) {
  Create(__func__, placementId, RewardedAudioBannerAd);
}

void DesktopOdeeo::Create(std::string_view call, const std::string& placementId, PlacementType type) {
  Record(call, placementId);
  // The network knows no such placement, so it never has an ad.
  if (placementId.empty()) return;
  // The unit may exist already, because setting the callbacks, the anchor or the bar colour makes
  // it too. Its events and settings are kept.
  Unit& unit = _units[placementId];
  unit.type = type;
  StartOnSystemLayer(Load(&unit, knobs.AnswerSeconds));
}

void DesktopOdeeo::LinkToIconAnchor(const std::string& placementId, const IconAnchor* anchor) {
  Record(__func__, placementId, anchor != nullptr);
  // A null anchor leaves the unit's earlier place as it is.
  if (anchor) _units[placementId].iconPlace = anchor->position;
}

void DesktopOdeeo::SetBannerPosition(const std::string& placementId, BannerPosition position) {
  Record(__func__, placementId, sdk::NameOf(position));
}

void DesktopOdeeo::SetProgressBar(const std::string& placementId, Color color) {
  Record(__func__, placementId, Json{color.r, color.g, color.b, color.a});
  _units[placementId].barColor = color;
}

AdUnitEvents& DesktopOdeeo::AdUnitCallbacks(const std::string& placementId) {
  Record(__func__, placementId);
  return _units[placementId].events;
}

bool DesktopOdeeo::IsAdAvailable(const std::string& placementId) {
  Record(__func__, placementId);
  return _units[placementId].isLoaded;
}

Routine DesktopOdeeo::Load(Unit* unit, double seconds) {
  // Only the first failure and the success are reported. With AnswerSeconds 1 and fill on the
  // third try, the unit reports false after 1 second, stays silent at 11, and reports true at 21,
  // if no ad plays meanwhile.
  for (bool isFirstTry = true;; isFirstTry = false) {
    co_await WaitForRealSeconds(isFirstTry ? seconds : RetrySeconds);
    // The adapter takes any unit's report for the end of the request that is playing.
    co_await WaitUntil([this] { return !_playing; });
    const bool isLoaded = unit->isLoaded = HasFill();
    if (isLoaded || isFirstTry)
      unit->events.OnAvailabilityChanged.Raise(isLoaded, {unit->type, isLoaded ? knobs.Ecpm : 0});
    if (isLoaded) co_return;
  }
}

// The order of the checks matters: while another ad plays, the unit's own loaded ad is not used
// up. Past that check isLoaded is cleared, whether the ad then plays or fails.
void DesktopOdeeo::ShowAd(const std::string& placementId) {
  Record(__func__, placementId);
  Unit& unit = _units[placementId];
  const auto fail = [&](ShowFailure reason, const char* message) {
    // Failures are told a frame later, so the caller's ShowAd has returned by then. The id is
    // copied because the caller's string may be gone.
    OnNextFrame([&unit, placementId, reason, message] {
      unit.events.OnShowFailed.Raise(placementId, reason, message);
    });
  };
  if (_playing) {
    fail(ShowFailure::AnotherAdIsPlaying, "Another ad is playing");
  } else if (!std::exchange(unit.isLoaded, false)) {
    fail(ShowFailure::NotAvailable, "No ad is loaded");
  } else if (knobs.FailShows) {
    fail(ShowFailure::PlaybackError, "The ad could not be played");
    // Not at once: the manager repeats a failed request, and two failing networks would take turns for ever.
    StartOnSystemLayer(Load(&unit, RetrySeconds));
  } else {
    StartOnSystemLayer(Play(&unit));
  }
}

void DesktopOdeeo::RemoveAd(const std::string& placementId) {
  Record(__func__, placementId);
  // Has an effect only on the ad that is playing, whose loop in Play ends at its next check.
  if (_playing == &_units[placementId]) _isRemoved = true;
}

Routine DesktopOdeeo::Play(Unit* unit) {
  const bool isIcon = unit->type == AudioIconAd || unit->type == RewardedAudioIconAd;
  const bool isRewarded = unit->type == RewardedAudioIconAd || unit->type == RewardedAudioBannerAd;
  const AdUnitEvents& events = unit->events;
  _playing = unit;
  _isRemoved = false;
  _view.emplace(isIcon ? AudioAdView::Shape::Icon : AudioAdView::Shape::Banner, unit->iconPlace);
  if (unit->barColor) _view->SetBarColor(*unit->barColor);

  co_await NextFrame();
  events.OnShow.Raise();
  events.OnImpression.Raise();
  AdProgress progress(knobs.AdSeconds);
  bool wasPaused = false;
  while (!progress.IsOver() && !_isRemoved) {
    co_await NextFrame();
    // The exchange stores the new pause state and gives the old one, so each change raises one
    // event, not one per frame.
    if (std::exchange(wasPaused, _isAppPaused) != _isAppPaused)
      (_isAppPaused ? events.OnPause : events.OnResume).Raise();
    // Progress stops during a pause, so AdSeconds counts only the time in which the app is not
    // paused.
    if (!_isAppPaused) progress.Advance();
    _view->ShowProgress(progress);
  }

  _view.reset();
  // Cleared before the closing events, so that a handler of OnReward or OnClose can show another
  // ad without getting AnotherAdIsPlaying.
  _playing = nullptr;
  StartOnSystemLayer(Load(unit, knobs.AnswerSeconds));
  // The reward comes before the close, and not at all for an ad that was removed early.
  if (isRewarded && !_isRemoved) events.OnReward.Raise(1);
  events.OnClose.Raise(_isRemoved ? CloseReason::AdRemovedByDev : CloseReason::AdCompleted);
}

}  // namespace vantorel::desktop
