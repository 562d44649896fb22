// The screen during a match. It turns the controls into commands to the player's snake, and hides them while
// that is dead or the match is in safe mode. What a mode adds is up to its controller. Main thread only.
#pragma once

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/base/ui_panel.h"
#include "game/ui/panels/game_mode_ui_controller_base.h"

namespace voravelle {

class BoosterButtonWidget;
class CountdownClockExtendedWidget;
class ExtraTimePopup;
class HalfTimeWarningWidget;
class InfoMessageWidget;
class RevivePopup;
class ScoreboardWidget;
class Snake;
class VirtualJoystickWidget;

class GameplayPanel final : public UIPanel {
 public:
  engine::Text* playerLengthText = nullptr;
  engine::Text* playerScoreText = nullptr;
  CountdownClockExtendedWidget* gameCountdownWidget = nullptr;
  HalfTimeWarningWidget* halfTimeWarningWidget = nullptr;
  InfoMessageWidget* infoMessageWidget = nullptr;
  ScoreboardWidget* scoreboardWidget = nullptr;
  VirtualJoystickWidget* moveJoystick = nullptr;
  engine::Button* dashButton = nullptr;
  BoosterButtonWidget* ghostBoosterButton = nullptr;
  BoosterButtonWidget* doubleGrowBoosterButton = nullptr;
  ExtraTimePopup* extraTimePopup = nullptr;
  RevivePopup* revivePopup = nullptr;

  // Null before Initialize.
  GameModeUIControllerBase* ActiveGameModeUIController() const { return _activeGameModeUIController.get(); }
  // Null between matches.
  Snake* PlayerSnake() const;

 private:
  void Awake() override;
  void Update() override;
  void OnInitialize() override;
  void OnShowPanel() override;
  void OnHidePanel() override;

  void UseBooster(void (Snake::*start)());
  void UseAudioReward();
  void ShowBoosterCounts();
  void ShowScore();
  void SetControlsShown(bool shown);

  std::unique_ptr<GameModeUIControllerBase> _activeGameModeUIController;
};

}  // namespace voravelle
