#pragma once

#include "engine/core/handle.h"
#include "game/namespaces.h"

namespace voravelle {

class GameplayPanel;

// What a game mode adds to the gameplay screen, which owns it. Main thread only.
class GameModeUIControllerBase : public engine::Tracked {
 public:
  virtual ~GameModeUIControllerBase() = default;

  void Initialize(GameplayPanel& gameplayPanel) {
    _gameplayPanel = &gameplayPanel;
    OnInitialize();
  }
  // At the start of every match.
  void ShowPanel() {
    _isActive = true;
    OnPanelShown();
  }
  void HidePanel() { _isActive = false; }
  // In every frame in which the screen is shown.
  virtual void Update() {}

  bool IsInitialized() const { return _gameplayPanel != nullptr; }
  bool IsActive() const { return _isActive; }
  GameplayPanel& GetGameplayPanel() const { return *_gameplayPanel; }

 protected:
  virtual void OnInitialize() = 0;
  virtual void OnPanelShown() = 0;

 private:
  GameplayPanel* _gameplayPanel = nullptr;
  bool _isActive = false;
};

// The standard mode adds nothing.
class StandardGameModeUIController final : public GameModeUIControllerBase {
 private:
  void OnInitialize() override {}
  void OnPanelShown() override {}
};

}  // namespace voravelle
