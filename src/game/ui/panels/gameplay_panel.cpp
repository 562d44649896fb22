/*
 * Binds the controls once in Awake and the match's events in OnInitialize, where the mode's
 * controller is also chosen. Showing the panel then resets it for a match and hands over to that
 * controller, so OnInitialize has to come first. The player's snake is looked up anew for each
 * command, as there may be none.
 */
#include "game/ui/panels/gameplay_panel.h"

#include "game/match/timed_game_mode.h"
#include "game/progress/player_data.h"
#include "game/shell/game_manager.h"
#include "game/ui/panels/timed_game_mode_ui_controller.h"
#include "game/ui/popups/extra_time_popup.h"
#include "game/ui/popups/revive_popup.h"
#include "game/ui/widgets/booster_button_widget.h"
#include "game/ui/widgets/countdown_clock_extended_widget.h"
#include "game/ui/widgets/half_time_warning_widget.h"
#include "game/ui/widgets/scoreboard_widget.h"
#include "game/ui/widgets/virtual_joystick_widget.h"

namespace voravelle {

using namespace engine;

Snake* GameplayPanel::PlayerSnake() const { return GetGameplayController().MainPlayerSnake(); }

void GameplayPanel::Awake() {
  moveJoystick->OnDirectionChanged.Add(this, [this](Vector2 direction) {
    if (Snake* player = PlayerSnake()) player->SetTargetDirection(direction);
  });
  dashButton->OnClick.Add(this, [this] {
    if (Snake* player = PlayerSnake()) player->DashForward();
  });
  ghostBoosterButton->OnClick().Add(this, [this] { UseBooster(&Snake::StartGhostBooster); });
  doubleGrowBoosterButton->OnClick().Add(this, [this] { UseBooster(&Snake::StartDoubleGrowBooster); });
}

void GameplayPanel::OnInitialize() {
  GameplayController& match = GetGameplayController();
  // Serves death and revival alike, since it reads the snake's state and not which event came.
  // Other snakes are ignored.
  const auto followPlayer = [this](const Snake& snake) {
    if (snake.IsMainPlayer()) SetControlsShown(!snake.IsDead());
  };
  match.OnSnakeDeath.Add(this, followPlayer);
  match.OnSnakeRevive.Add(this, followPlayer);
  // Undoes the subscription made in OnShowPanel. For snakes that were never subscribed to, there
  // is nothing to remove.
  match.OnSnakeDestroyed.Add(this,
                             [this](Snake& snake) { snake.ScoreStats().OnScoreUpdated.RemoveAll(this); });
  match.OnSafeModeChanged.Add(this, [this](bool enabled) { SetControlsShown(!enabled); });
  GetGameManager().OnAudioRewardedEarned.Add(this, &GameplayPanel::UseAudioReward);

  // The cast gives null for any other mode, which then gets the standard controller.
  if (auto* timedMode = dynamic_cast<TimedGameMode*>(match.ActiveGameMode())) {
    _activeGameModeUIController = std::make_unique<TimedGameModeUIController>(*timedMode);
  } else {
    _activeGameModeUIController = std::make_unique<StandardGameModeUIController>();
  }
  _activeGameModeUIController->Initialize(*this);
}

void GameplayPanel::OnShowPanel() {
  UIPanel::OnShowPanel();
  if (Snake* player = PlayerSnake()) {
    ShowScore();
    player->ScoreStats().OnScoreUpdated.Add(this, &GameplayPanel::ShowScore);
  }
  scoreboardWidget->Activate();

  const SnakeSettings& settings = GetGameManager().GetGameSettings().snake;
  // The cooldown lasts as long as the booster's effect.
  ghostBoosterButton->SetCooldown(settings.ghostBoosterDuration);
  doubleGrowBoosterButton->SetCooldown(settings.doubleGrowBoosterDuration);
  ShowBoosterCounts();

  SetControlsShown(true);
  halfTimeWarningWidget->Hide();
  gameCountdownWidget->Object().SetActive(false);
  extraTimePopup->HidePanel();
  revivePopup->HidePanel();
  // Comes last, so that nothing the mode shows is hidden again by the resets above.
  _activeGameModeUIController->ShowPanel();
}

void GameplayPanel::OnHidePanel() {
  UIPanel::OnHidePanel();
  scoreboardWidget->Deactivate();
}

void GameplayPanel::Update() {
  if (IsShown()) _activeGameModeUIController->Update();
}

void GameplayPanel::UseBooster(void (Snake::*start)()) {
  Snake* player = PlayerSnake();
  if (!player) return;
  (player->*start)();
  // Read again from PlayerData, so the buttons show what is left whether or not the snake took the
  // booster.
  ShowBoosterCounts();
}

// While a double grow is running the snake refuses another, and the reward stays owned.
void GameplayPanel::UseAudioReward() {
  // Added before the click is raised, so that the snake finds one to spend. From there it goes the
  // same way as a tap on the button, and without a player the booster simply stays owned.
  PlayerData::SetOwnedDoubleGrowBoosterCount(PlayerData::OwnedDoubleGrowBoosterCount() + 1);
  doubleGrowBoosterButton->OnClick().Raise();
}

void GameplayPanel::ShowBoosterCounts() {
  ghostBoosterButton->SetCount(PlayerData::OwnedGhostBoosterCount());
  doubleGrowBoosterButton->SetCount(PlayerData::OwnedDoubleGrowBoosterCount());
}

void GameplayPanel::ShowScore() {
  // Needs a player. OnShowPanel checks for one, and later calls come from that snake's own score
  // event.
  const SnakeScoreStats& stats = PlayerSnake()->ScoreStats();
  playerLengthText->SetText(std::to_string(stats.Length));
  playerScoreText->SetText(std::to_string(stats.Score));
}

void GameplayPanel::SetControlsShown(bool shown) {
  moveJoystick->Object().SetActive(shown);
  dashButton->Object().SetActive(shown);
  ghostBoosterButton->Object().SetActive(shown);
  doubleGrowBoosterButton->Object().SetActive(shown);
}

}  // namespace voravelle
