/*
 * Builds the game's arena in the current runtime and places snakes and eggs at exact spots.
 * BuildArena() sets the controller that the other helpers use, so it or a method that calls it
 * comes first. Remote settings are shared by the process, hence the reset on both sides of a test.
 */
#include "support/game/arena_test.h"

#include "game/arena/collision_layers.h"

namespace vantorel::test {

using namespace engine;
using namespace voravelle;

ArenaRig::ArenaRig() {
  // Loaded once per process; each rig then assigns its own `assets` from it.
  static const GameAssets shipped = LoadGameAssets();
  assets = shipped;
  RemoteConfigs::Keys.ResetToDefaults();
}

ArenaRig::~ArenaRig() { RemoteConfigs::Keys.ResetToDefaults(); }

void ArenaRig::BuildArena(int eggCount) {
  // Qualified because the member of the same name would hide the free function.
  controller = &voravelle::BuildArena(Runtime::Current().Game(), assets);
  controller->levelManager->eggInitialCount = eggCount;
  StillFrame();
}

void ArenaRig::OpenArena(int eggCount) {
  BuildArena(eggCount);
  controller->InitializeAfterLoading(false);
}

void ArenaRig::StartEmptyMatch() {
  // Set before the arena opens and play starts, so that both see no enemies.
  RemoteConfigs::StandardModeEnemyCount = 0;
  RemoteConfigs::TimedModeEnemyCount = 0;
  OpenArena(0);
  controller->StartGameplay(1);
  Pose(Player(), Player().LengthScore(), {50, 50});
}

Snake& ArenaRig::Pose(Snake& snake, int length, Vector2 head, Vector2 direction) const {
  if (auto* enemy = snake.Object().GetComponent<EnemyController>()) enemy->SetEnabled(false);
  controller->collisionSystem->SetEnabled(false);
  snake.Revive(head, length, false);
  snake.SetDirection(direction, true);
  // Two frames lay the path out straight: the first with the snake a full path length behind
  // `head`, the second at `head` itself. Collisions are off meanwhile, so the jump hits nothing.
  for (const float behind : {snake.Path().MaxPathLength(), 0.0f}) {
    snake.GetTransform().SetPosition(head - direction * behind);
    StillFrame();
  }
  controller->collisionSystem->SetEnabled(true);
  return snake;
}

Snake& ArenaRig::AddEnemy(int length, Vector2 head, Vector2 direction) const {
  return Pose(controller->CreateEnemyController(length), length, head, direction);
}

void ArenaRig::AddEgg(Vector2 position) const {
  SceneObject& object = controller->levelManager->objectsContainer->CreateChild("Egg");
  object.GetTransform().SetPosition(position);
  object.AddComponent<SpriteRenderer>(assets.eggSkinSettings[0].eggData[0].sprite);
  object.AddComponent<Egg>(EggCollisionLayer);
}

std::vector<SnakeBodyPart*> ArenaRig::LooseParts() const {
  auto parts = controller->snakesContainer->GetComponentsInChildren<SnakeBodyPart>();
  std::erase_if(parts,
                [](SnakeBodyPart* part) { return part->GetSnake() || part->Object().IsBeingDestroyed(); });
  return parts;
}

}  // namespace vantorel::test
