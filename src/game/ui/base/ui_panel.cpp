/*
 * Keeps a panel's flag, canvas group and events in step, and gives subclasses their way to the
 * game manager.
 */
#include "game/ui/base/ui_panel.h"

#include "game/shell/game_manager.h"

namespace voravelle {

using namespace engine;

void UIPanel::Initialize(GameManager& gameManager) {
  _gameManager = &gameManager;
  OnInitialize();
}

void UIPanel::ShowPanel() {
  // Set before the hook and the event, so that both already see the new state.
  _isShown = true;
  OnShowPanel();
  OnPanelShown.Raise();
}

void UIPanel::HidePanel() {
  _isShown = false;
  OnHidePanel();
  OnPanelHidden.Raise();
}

CanvasGroup& UIPanel::GetCanvasGroup() {
  if (!_canvasGroup) _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
  return *_canvasGroup;
}

GameManager& UIPanel::GetGameManager() const {
  return _gameManager ? *_gameManager : *GameManager::Instance();
}

GameplayController& UIPanel::GetGameplayController() const { return *GetGameManager().gameplayController; }

}  // namespace voravelle
