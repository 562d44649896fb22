/*
 * Runs one wait per showing. OnShowPanel draws the closing time and the moments at which places
 * count as ready; LateUpdate then compares them with the game time, refreshes the texts and
 * finally starts the match. While the popup is not shown, LateUpdate does nothing, so closing it
 * early also calls off the match.
 */
#include "game/ui/popups/timed_mode_lobby_popup.h"

#include <algorithm>
#include <numeric>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/toggle.h"
#include "game/match/timed_game_mode.h"
#include "game/progress/remote_configs.h"
#include "game/shell/game_manager.h"
#include "widgets/countdown/countdown_text_widget.h"

namespace voravelle {

using namespace engine;

namespace {

// Seconds by which the first places are ready before the lobby opens, and the last before it closes.
constexpr double Lead = 0.1;

// A control of another kind makes the cast throw std::bad_cast.
Toggle& ToggleOf(const SizeOfferPopup::OfferItem& item) { return dynamic_cast<Toggle&>(*item.control); }

}  // namespace

std::string TimedModeLobbyPopup::GetSecondsAsString(float timeInSeconds) {
  using widgets::CountdownTextWidget;
  return CountdownTextWidget::Format(CeilToInt(timeInSeconds),
                                     CountdownTextWidget::TimerFormat::MinuteTwoDigitSecondTwoDigit);
}

void TimedModeLobbyPopup::Awake() {
  SizeOfferPopup::Awake();
  closeButton->OnClick.Add(this, &TimedModeLobbyPopup::HidePanel);
}

void TimedModeLobbyPopup::OnInitialize() {
  const auto* timedGameMode = dynamic_cast<TimedGameMode*>(GetGameplayController().ActiveGameMode());
  if (!timedGameMode) return;
  // One place more than there are enemies, for the player.
  _nextPlayerReadyTimes.resize(RemoteConfigs::TimedModeEnemyCount + 1);
  SetOffers(timedGameMode->ReviveOffers());
  infoText->SetText(fmt::format("You've got {0} seconds.\nTry to get the best score until the timer ends.",
                                RemoteConfigs::TimedModeGameDuration));
}

void TimedModeLobbyPopup::OnShowPanel() {
  SizeOfferPopup::OnShowPanel();
  // An offer left on at an earlier visit could now be neither paid for nor turned off.
  for (const OfferItem& item : offerItems) {
    if (!item.control->Interactable()) ToggleOf(item).SetIsOn(false);
  }

  const int minWait = RemoteConfigs::TimedModeLobbyMinWaitDuration;
  const int maxWait = RemoteConfigs::TimedModeLobbyMaxWaitDuration;
  _panelShowTime = Time::GameTime();
  _panelCloseTime = _panelShowTime + Random::Range(minWait, maxWait);
  DrawReadyTimes();
  // The middle of the range, not the wait just drawn: 5 and 10 seconds give 7.5, shown as "00:08".
  estimatedTimeText->SetText(GetSecondsAsString(std::midpoint<float>(minWait, maxWait)));
  ShowProgress();
}

void TimedModeLobbyPopup::DrawReadyTimes() {
  int readyAtOnce = Random::Range(1, RemoteConfigs::TimedModeEnemyCount / 2);
  for (double& time : _nextPlayerReadyTimes) {
    // A moment just before the opening already counts in the first ShowProgress. The others end
    // short of the closing time, so the count is full by the time the match starts. For a wait
    // from 100 to 110, a random value of 0.5 gives 104.95.
    time = readyAtOnce-- > 0 ? _panelShowTime - Lead
                             : Lerp(_panelShowTime, _panelCloseTime - Lead, Random::Value());
  }
}

void TimedModeLobbyPopup::LateUpdate() {
  if (!IsShown()) return;
  ShowProgress();
  if (Time::GameTime() >= _panelCloseTime) StartMatch();
}

void TimedModeLobbyPopup::ShowProgress() {
  const double now = Time::GameTime();
  currentTimePassedText->SetText(GetSecondsAsString(static_cast<float>(now - _panelShowTime)));
  const auto ready = static_cast<int>(
      std::ranges::count_if(_nextPlayerReadyTimes, [now](double time) { return time <= now; }));
  // Stores the new count and compares the old one, so the text is rebuilt only on a change. The
  // initial -1 makes the first call write it.
  if (std::exchange(_lastReadyPlayerCount, ready) == ready) return;
  readyPlayerCountText->SetText(fmt::format("{0}/{1}", ready, _nextPlayerReadyTimes.size()));
}

void TimedModeLobbyPopup::StartMatch() {
  HidePanel();
  const auto chosen =
      std::ranges::find_if(offerItems, [](const OfferItem& item) { return ToggleOf(item).IsOn(); });
  // Without a chosen offer the size multiplier is 1 and no coins are spent.
  if (chosen == offerItems.end()) return GetGameManager().StartGameplay(1);
  GetGameplayController().SpendPlayerCoin(chosen->Price(), true);
  GetGameManager().StartGameplay(chosen->BonusAmount());
}

}  // namespace voravelle
