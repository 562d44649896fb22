// The base of every screen and popup. A hidden panel stays active: its canvas group makes it invisible and
// lets the pointer through, so its widgets keep running and its handlers keep hearing. Main thread only.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/canvas.h"
#include "game/namespaces.h"

namespace voravelle {

class GameManager;
class GameplayController;

class UIPanel : public engine::UiComponent {
 public:
  // Once, when loading has ended. A panel may be shown before that.
  void Initialize(GameManager& gameManager);
  // Both run their steps also when the panel is in that state already.
  void ShowPanel();
  void HidePanel();

  bool IsShown() const { return _isShown; }
  engine::CanvasGroup& GetCanvasGroup();

  engine::Event<> OnPanelShown;
  engine::Event<> OnPanelHidden;

 protected:
  virtual void OnInitialize() {}
  // Overrides call these first.
  virtual void OnHidePanel() { GetCanvasGroup().SetShown(false); }
  virtual void OnShowPanel() { GetCanvasGroup().SetShown(true); }

  // The manager that Initialize gave; without that, the scene's.
  GameManager& GetGameManager() const;
  GameplayController& GetGameplayController() const;

 private:
  engine::CanvasGroup* _canvasGroup = nullptr;
  bool _isShown = false;
  GameManager* _gameManager = nullptr;
};

}  // namespace voravelle
