/*
 * Builds the arena's object tree in one pass and wires the components to each other through their
 * fields. Snakes and particle bursts are not made here: the controller and the particle manager
 * get templates, closures that build a new one under a given parent whenever they are run. What
 * the templates and components need is copied in, so the assets may go once BuildArena returns.
 * LoadGameAssets comes first, as its result feeds everything else.
 */
#include "game/match/arena_builder.h"

#include "game/arena/particle_manager.h"

namespace voravelle {

using namespace engine;

namespace {

// The view behind the menu, until the first match takes over.
constexpr float OpeningViewSize = 14;
// Above any snake.
constexpr int BurstSortingOrder = 1'000'000;

// Returns the component and not the new object, which callers reach through Object() when they
// want to hang more beneath it.
template <class T>
T& AddChild(SceneObject& parent, std::string name) {
  return parent.CreateChild(std::move(name)).AddComponent<T>();
}

// The art is the right claw; the left one is its mirror image.
SpriteRenderer& AddClaw(SceneObject& head, std::string name, Vector2 offset) {
  auto& claw = AddChild<SpriteRenderer>(head, std::move(name));
  claw.GetTransform().SetLocalPosition(offset);
  // SnakeTemplate negates the offset's x for the left claw, and that sign alone decides the flip.
  if (offset.x < 0) claw.GetTransform().SetLocalScale({-1, 1});
  return claw;
}

// The controller type is all that sets player and enemy snakes apart here. The name is copied on
// each run rather than moved, since one template makes many snakes.
template <class Controller>
Template<Snake> SnakeTemplate(std::string name, const GameAssets& assets) {
  return
      [name, settings = assets.gameSettings.snake, claw = assets.clawOffset](SceneObject& parent) -> Snake& {
        auto& snake = AddChild<Snake>(parent, name);
        snake.speed = settings.moveSpeed;
        snake.turnSpeed = settings.turnSpeed;
        snake.dashInitialSpeedScale = settings.dashInitialSpeedScale;
        snake.dashDuration = settings.dashDuration;
        snake.headSpriteRenderer = &AddChild<SpriteRenderer>(snake.Object(), "Head");
        SceneObject& head = snake.headSpriteRenderer->Object();
        // The claws are children of the head, so their offsets are relative to it and they move
        // and turn with it.
        snake.clawLeftSpriteRenderer = &AddClaw(head, "ClawLeft", {-claw.x, claw.y});
        snake.clawRightSpriteRenderer = &AddClaw(head, "ClawRight", claw);
        // Goes on the snake's own object, because GameplayController looks it up there once the
        // template has run.
        snake.Object().AddComponent<Controller>();
        return snake;
      };
}

Template<ParticleSystem> BurstTemplate(const BurstSettings& burst) {
  return [burst](SceneObject& parent) -> ParticleSystem& {
    ParticleSystem* main = nullptr;
    for (const BurstSettings::Emitter& emitter : burst.emitters) {
      // The first emitter goes under the parent and the rest under the first, so that the one
      // returned stands for the whole burst. With three emitters, two are children of the first. A
      // burst must therefore have at least one.
      auto& system = AddChild<ParticleSystem>(main ? main->Object() : parent, "EggEaten");
      if (!main) main = &system;
      system.sortingOrder = BurstSortingOrder;
      system.duration = burst.duration;
      system.sprite = emitter.sprite;
      system.burstCount = emitter.count;
      system.lifetime = {emitter.lifetime.x, emitter.lifetime.y};
      system.size = {emitter.size.x, emitter.size.y};
      system.speed = {emitter.speed.x, emitter.speed.y};
      system.spin = {emitter.spin.x, emitter.spin.y};
      system.rotation = {0, 360};
      system.drag = emitter.drag;
      system.colors = emitter.colors;
      system.sizeOverLife = emitter.sizeOverLife;
      system.alphaOverLife = emitter.alphaOverLife;
    }
    return *main;
  };
}

GameCamera& AddCamera(SceneObject& arena, const LevelData& level) {
  auto& camera = AddChild<Camera>(arena, "GameCamera");
  camera.orthographicSize = OpeningViewSize;
  camera.backgroundColor = level.outsideColor;
  camera.GetTransform().SetPosition(level.GetLevelBounds().center);
  return camera.Object().AddComponent<GameCamera>();
}

// Only hands over data and the two containers; the level itself is made when
// GameplayController::Start calls CreateLevel.
LevelManager& AddLevelManager(SceneObject& arena, const GameAssets& assets) {
  auto& level = AddChild<LevelManager>(arena, "LevelManager");
  level.backgroundContainer = &level.Object().CreateChild("Background");
  level.objectsContainer = &level.Object().CreateChild("Objects");
  level.levelData = assets.levelData;
  level.eggSkinSettings = assets.eggSkinSettings;
  level.AudioEggSkinSettings = assets.audioEggSkinSettings;
  level.voroVariables = assets.voroVariables;
  return level;
}

}  // namespace

GameAssets LoadGameAssets() {
  // A throwaway handler, used only to let a bad list fail now. The controller initializes one of
  // its own later.
  NicknamesHandler().Initialize();
  XpManager::CheckTable();
  return GameAssets::Read();
}

GameplayController& BuildArena(Scene& scene, const GameAssets& assets) {
  // Declared outside the closure, which fills it in, so that it can be returned after Assemble.
  GameplayController* controller = nullptr;
  scene.Assemble([&] {
    SceneObject& arena = scene.CreateObject("Arena");
    // Ahead of the controller, so that a frame's contacts come before its camera move.
    auto& collisionSystem = AddChild<CollisionSystem>(arena, "CollisionSystem");
    AddChild<ParticleManager>(arena, "ParticleManager").eggEatenParticle = BurstTemplate(assets.eggBurst);

    controller = &AddChild<GameplayController>(arena, "GameplayController");
    controller->collisionSystem = &collisionSystem;
    // Picks the level by the same BackgroundID that the controller uses in Start, so the opening
    // view is centred on the level that is then built.
    controller->gameCamera = &AddCamera(arena, assets.levelData.at(assets.voroVariables.BackgroundID));
    controller->levelManager = &AddLevelManager(arena, assets);
    controller->snakesContainer = &controller->Object().CreateChild("Snakes");
    controller->playerSnakeTemplate = SnakeTemplate<PlayerController>("PlayerSnake", assets);
    controller->enemySnakeTemplate = SnakeTemplate<EnemyController>("EnemySnake", assets);
    controller->gameSettings = assets.gameSettings;
    controller->voroVariables = assets.voroVariables;
    controller->skinSettings = assets.skinSettings;
  });
  return *controller;
}

}  // namespace voravelle
