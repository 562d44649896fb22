// Puts the arena together, for the game's scene and for tests and benchmarks alike.
#pragma once

#include "game/match/gameplay_controller.h"
#include "game/settings/game_assets.h"

namespace voravelle {

// GameAssets::Read, and a check of the nickname list and the experience table, which the arena reads only
// when it is too late to stop the start. Throws StartupError, so call it before the scene is built.
GameAssets LoadGameAssets();

// The camera, the collision system, the level, the particles and the match controller, under one new
// top-level object. Takes copies of what it needs. It may be called inside Scene::Assemble; the controller
// builds the level in the next frame, by when the SDK, if there is one, must be awake.
GameplayController& BuildArena(engine::Scene& scene, const GameAssets& assets);

}  // namespace voravelle
