#pragma once

#include "game/ui/panels/game_mode_ui_controller_base.h"

namespace voravelle {

class GameplayController;
class Snake;
class TimedGameMode;

// Runs a timed match: its clock, the half-time break, the player's revivals and its end.
class TimedGameModeUIController final : public GameModeUIControllerBase {
 public:
  explicit TimedGameModeUIController(TimedGameMode& timedGameMode) : _timedGameMode(timedGameMode) {}

  void Update() override;

 private:
  void OnInitialize() override;
  void OnPanelShown() override;

  void HandleSnakeDeath(Snake& snake);
  void HandleRevivePopupClosed(int chosenOfferIndex);
  void HandleCountdownFinished();
  void HandleExtraTimePopupClosed(bool offerAccepted);
  GameplayController& Match() const;

  TimedGameMode& _timedGameMode;
  bool _halfTimeWarningShown = false;
};

}  // namespace voravelle
