// Shows the one screen that belongs to the game's state, and ends the start-up when the loading screen has
// waited. Popups are their owners' business. Main thread only.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/shell/game_state.h"

namespace voravelle {

class GameManager;
class GameplayPanel;
class LoadingPanel;
class MenuPanel;
class NameOverlayPanel;
class UIPanel;

class UIManager final : public vantorel::engine::Component {
 public:
  GameManager* gameManager = nullptr;
  LoadingPanel* loadingPanel = nullptr;
  MenuPanel* menuPanel = nullptr;
  GameplayPanel* gameplayPanel = nullptr;
  NameOverlayPanel* nameOverlayPanel = nullptr;

  // Without `forceHide`, only those that are shown.
  void HideAllPanels(bool forceHide);
  // Hides the shown one first, even when it is the same.
  void ShowPanel(UIPanel& panel);

 private:
  void Awake() override;

  void HandleGameStateChanged(GameState previous, GameState current);
  void HandleLoadingFinished(bool extended);

  std::vector<UIPanel*> _allPanels;
};

}  // namespace voravelle
