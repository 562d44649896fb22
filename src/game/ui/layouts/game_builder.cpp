#include "game/ui/layouts/game_builder.h"

#include "game/match/arena_builder.h"
#include "game/shell/game_manager.h"
#include "game/ui/layouts/gameplay_layout.h"
#include "game/ui/layouts/menu_layouts.h"
#include "game/ui/panels/ui_manager.h"

namespace voravelle {

using namespace engine;

UIManager& BuildGame(Scene& scene, const GameAssets& assets) {
  UIManager* screens = nullptr;
  scene.Assemble([&] {
    // First to wake, since it brings the saved data up to date.
    auto& game = scene.CreateObject("GameManager").AddComponent<GameManager>();
    game.gameplayController = &BuildArena(scene, assets);

    // From the back to the front.
    SceneObject& canvas = ui::MakeCanvas(scene.Root(), "Screens");
    screens = &canvas.AddComponent<UIManager>();
    screens->gameManager = &game;
    screens->nameOverlayPanel = &BuildNameOverlayPanel(canvas);
    screens->gameplayPanel = &BuildGameplayPanel(canvas);
    screens->menuPanel = &BuildMenu(canvas);
    screens->loadingPanel = &BuildLoadingPanel(canvas);
  });
  return *screens;
}

}  // namespace voravelle
