// Puts the whole game together: the arena, the game manager and every screen.
#pragma once

#include "engine/scene/scene.h"
#include "game/settings/game_assets.h"

namespace voravelle {

class UIManager;

// The SDK, if there is one, must be awake. The loading screen shows from the next frame on.
UIManager& BuildGame(engine::Scene& scene, const GameAssets& assets);

}  // namespace voravelle
