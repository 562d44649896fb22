/*
 * Steers a timed match by the countdown widget, the popups and the controller's death event.
 * OnInitialize subscribes, OnPanelShown starts a fresh countdown, and Update watches that clock
 * for the middle of the match. The player's death leads to ReviveMainPlayer, by way of the popup
 * if there are offers. The end of the countdown turns on safe mode, in which deaths no longer lead
 * to a revival.
 */
#include "game/ui/panels/timed_game_mode_ui_controller.h"

#include "engine/core/time.h"
#include "game/match/gameplay_controller.h"
#include "game/match/timed_game_mode.h"
#include "game/progress/remote_configs.h"
#include "game/ui/panels/gameplay_panel.h"
#include "game/ui/popups/extra_time_popup.h"
#include "game/ui/popups/revive_popup.h"
#include "game/ui/widgets/countdown_clock_extended_widget.h"
#include "game/ui/widgets/half_time_warning_widget.h"
#include "game/ui/widgets/info_message_widget.h"

namespace voravelle {

namespace {

// Seconds.
constexpr float HalfTimeWarningDuration = 5;
constexpr float TimeUpMessageStay = 1;
// Counted from the end of the countdown, so the message, which stays for 1 second, is gone a
// second before the finish is called.
constexpr float TimeUpPause = 2;
constexpr float FinishDelayAfterTimeUp = 1;
constexpr float FinishDelayAfterDeclinedExtraTime = 2;

}  // namespace

void TimedGameModeUIController::OnInitialize() {
  using Self = TimedGameModeUIController;
  GameplayPanel& panel = GetGameplayPanel();
  panel.revivePopup->SetOffers(_timedGameMode.ReviveOffers());
  Match().OnSnakeDeath.Add(this, &Self::HandleSnakeDeath);
  panel.gameCountdownWidget->OnCountdownFinished.Add(this, &Self::HandleCountdownFinished);
  panel.extraTimePopup->OnPanelClosed.Add(this, &Self::HandleExtraTimePopupClosed);
  panel.revivePopup->OnPanelClosed.Add(this, &Self::HandleRevivePopupClosed);
}

void TimedGameModeUIController::OnPanelShown() {
  CountdownClockExtendedWidget& clock = *GetGameplayPanel().gameCountdownWidget;
  clock.Object().SetActive(true);
  clock.StartCountdown(_timedGameMode.CountdownDuration());
  // Cleared only here, so there is one warning for each showing of the panel.
  _halfTimeWarningShown = false;
}

void TimedGameModeUIController::Update() {
  if (!RemoteConfigs::TimedModeHalfTimeOn) return;
  const CountdownClockExtendedWidget& clock = *GetGameplayPanel().gameCountdownWidget;
  HalfTimeWarningWidget& warning = *GetGameplayPanel().halfTimeWarningWidget;
  // Positive before the middle. In a match of 120 seconds the warning appears with 65 left, as 65
  // - 60 = 5, and half-time comes with 60 left.
  const float untilHalfTime = clock.TimeLeftClamped() - clock.DurationInSeconds() / 2;
  if (untilHalfTime <= HalfTimeWarningDuration && !_halfTimeWarningShown) {
    warning.Show(HalfTimeWarningDuration);
    _halfTimeWarningShown = true;
  } else if (untilHalfTime <= 0 && warning.IsActive()) {
    warning.Hide();
    _timedGameMode.CountdownHalfTimeReached();
  }
}

void TimedGameModeUIController::HandleSnakeDeath(Snake& snake) {
  // The only death in safe mode is the one that ends the match.
  if (!snake.IsMainPlayer() || Match().IsSafeMode()) return;
  if (_timedGameMode.ReviveOffers().empty()) {
    // With nothing to choose from, the popup is skipped and the player is revived as if having
    // declined.
    HandleRevivePopupClosed(RevivePopup::Declined);
  } else {
    GetGameplayPanel().revivePopup->ShowPanel();
  }
}

// Whoever declines comes back too, at base size and for free.
void TimedGameModeUIController::HandleRevivePopupClosed(int chosenOfferIndex) {
  // The index counts within the list given to the popup in OnInitialize, so the mode's offers must
  // keep their order. An index outside them makes at() throw.
  const SizeOffer offer = chosenOfferIndex == RevivePopup::Declined
                              ? SizeOffer{.BonusSizeAmount = 1, .Price = 0}
                              : _timedGameMode.ReviveOffers().at(chosenOfferIndex);
  Match().ReviveMainPlayer(offer.BonusSizeAmount, offer.Price);
}

void TimedGameModeUIController::HandleCountdownFinished() {
  GameplayPanel& panel = GetGameplayPanel();
  if (panel.revivePopup->IsShown()) panel.revivePopup->HidePanel();
  // Set before the pause, so that a death during those 2 seconds opens no revive popup.
  Match().SetSafeMode(true);
  panel.infoMessageWidget->ShowInfoMessage("Time is up!", TimeUpMessageStay);
  // The callback holds this controller, which must therefore outlive the pause.
  panel.CallAfter(TimeUpPause, [this] { Match().FinishGameplayWithoutDeath(FinishDelayAfterTimeUp); });
}

void TimedGameModeUIController::HandleExtraTimePopupClosed(bool offerAccepted) {
  engine::Time::SetScale(1);
  if (offerAccepted) {
    Match().SetSafeMode(false);
    GetGameplayPanel().gameCountdownWidget->StartCountdown(
        static_cast<float>(RemoteConfigs::TimedModeExtraTimeOfferAmount));
  } else {
    Match().FinishGameplayWithoutDeath(FinishDelayAfterDeclinedExtraTime);
  }
}

GameplayController& TimedGameModeUIController::Match() const {
  return _timedGameMode.GetGameplayController();
}

}  // namespace voravelle
