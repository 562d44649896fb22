/*
 * Maps each game state to one panel and finishes the start-up. Awake hides everything and
 * subscribes; state changes then swap the panels, and the end of the loading wait initializes the
 * game and its panels.
 */
#include "game/ui/panels/ui_manager.h"

#include "game/shell/game_manager.h"
#include "game/ui/panels/gameplay_panel.h"
#include "game/ui/panels/loading_panel.h"
#include "game/ui/panels/menu_panel.h"
#include "game/ui/panels/name_overlay_panel.h"
#include "sdk/core/remote_config/remote_config_manager.h"
#include "sdk/core/zividiruv_ave.h"

namespace voravelle {

void UIManager::Awake() {
  _allPanels = {loadingPanel, menuPanel, gameplayPanel};
  // Forced, so that every panel is hidden whatever it reports about being shown.
  HideAllPanels(true);
  gameManager->OnGameStateChanged.Add(this, &UIManager::HandleGameStateChanged);
  loadingPanel->OnLoadingFinished.Add(this, &UIManager::HandleLoadingFinished);
}

void UIManager::HideAllPanels(bool forceHide) {
  for (UIPanel* panel : _allPanels) {
    if (forceHide || panel->IsShown()) panel->HidePanel();
  }
}

void UIManager::ShowPanel(UIPanel& panel) {
  HideAllPanels(false);
  panel.ShowPanel();
}

void UIManager::HandleGameStateChanged(GameState, GameState current) {
  switch (current) {
    case GameState::Loading: return ShowPanel(*loadingPanel);
    case GameState::Menu: return ShowPanel(*menuPanel);
    case GameState::Gameplay: return ShowPanel(*gameplayPanel);
    case GameState::None: return HideAllPanels(false);
  }
}

void UIManager::HandleLoadingFinished(bool extended) {
  // Without the SDK there is nothing to wait for.
  const auto* remoteConfig = sdk::ZividiruvAVE::RemoteConfig();
  // Waits a second time at most: the next call comes with true and goes on, fetched or not. By the
  // defaults that is 3 + 3 seconds.
  if (!extended && remoteConfig && !remoteConfig->IsRemoteFetched()) return loadingPanel->ExtendLoading();

  // The game comes first, as the panels read its controller and skins while initializing.
  gameManager->InitializeAfterLoading();
  for (UIPanel* panel : _allPanels) panel->Initialize(*gameManager);
  if (gameManager->GetVoroVariables().ShowPlayerNames) nameOverlayPanel->Initialize();
}

}  // namespace voravelle
