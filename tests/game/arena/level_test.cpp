/*
 * Builds arenas from edited assets and checks what the level lays out in them: background tiles,
 * eggs by weight, the rewarded audio eggs, the camera's place and the pool of particle bursts.
 * Assets have to be changed before BuildArena or StartEmptyMatch, because the arena is filled from
 * them at that point. Eggs are told apart by their sprite, which stands for their kind.
 */
#include "engine/core/screen.h"
#include "game/arena/particle_manager.h"
#include "support/game/arena_test.h"

namespace voravelle {
namespace {

using namespace engine;

class LevelTest : public vantorel::test::ArenaTest {
 protected:
  std::vector<Egg*> Eggs() const {
    return controller->levelManager->objectsContainer->GetComponentsInChildren<Egg>();
  }
  auto EggsShowing(const Sprite* sprite) const {
    return std::ranges::count_if(Eggs(), [&](Egg* egg) { return egg->GetSpriteRenderer().sprite == sprite; });
  }

  // A reference into the fixture's assets, so assigning to it changes what the next BuildArena
  // uses.
  std::vector<EggData>& kinds = assets.eggSkinSettings[0].eggData;
};

TEST_F(LevelTest, TilesRunFromTheTopLeftAndGoWithTheLevel) {
  auto& tiles = assets.levelData[0].levelSkinSettings.backgroundSprites;
  tiles.assign(9, kinds[0].sprite);
  tiles[1] = kinds[1].sprite;
  BuildArena();

  // Nine tiles on an arena 100 wide make three columns of 33.33. The name counts rows from the
  // bottom, so row 2 has its centre at y = 83.33, while the sprite list starts at the top left,
  // which makes this tile entry 1.
  const SceneObject* tile = Game().Find("LevelBackground_1_2");
  ASSERT_NE(tile, nullptr);
  EXPECT_LT(Distance(tile->GetTransform().Position(), {50, 83.33f}), 0.01f);
  EXPECT_NEAR(tile->GetTransform().LocalScale().x, 33.33f, 0.01f);
  EXPECT_EQ(tile->GetComponent<SpriteRenderer>()->sprite, tiles[1]);

  controller->levelManager->ClearLevel();
  Step();
  EXPECT_TRUE(controller->levelManager->backgroundContainer->Children().empty());
  EXPECT_EQ(controller->levelManager->ActiveLevelData(), nullptr);
  // Clearing takes away the tiles and the active level data but leaves the eggs.
  EXPECT_EQ(Eggs().size(), 300u);
}

TEST_F(LevelTest, EggsFollowTheirWeightsAndEggsAndSnakesKeepOffTheBorder) {
  kinds = {{kinds[0].sprite, 3}, {kinds[1].sprite, 0}, {kinds[2].sprite, 1}};
  BuildArena(2000);
  // Weights 3, 0 and 1 give the first kind three quarters of 2000 eggs, 1500. The standard
  // deviation is about 19, so a margin of 60 rarely fails by chance.
  EXPECT_NEAR(EggsShowing(kinds[0].sprite), 1500, 60);
  EXPECT_EQ(EggsShowing(kinds[1].sprite), 0);
  for (const Egg* egg : Eggs()) {
    ASSERT_TRUE((Rect{{1, 1}, {99, 99}}.Contains(egg->Collider().Position())));
    ASSERT_TRUE((Rect{{10, 10}, {90, 90}}.Contains(controller->levelManager->GetRandomPosition(0.2f))));
  }
}

TEST_F(LevelTest, WithoutAnyWeightAllEggsAreOfTheLastKind) {
  for (EggData& kind : kinds) kind.spawnChance = 0;
  BuildArena();
  EXPECT_EQ(EggsShowing(kinds.back().sprite), 300);
}

TEST_F(LevelTest, AudioEggsAreForThePlayerAloneAndHideTogether) {
  StartEmptyMatch();
  LevelManager& level = *controller->levelManager;
  level.eggSpawnOffset = 20;
  level.CreateAudioRewardedEggs();
  int requests = 0;
  level.OnAudioRewardedEggEaten().Add([&] { ++requests; });
  const Vector2 place = Eggs().front()->Collider().Position();

  Pose(Player(), 80, {10, 5});
  Snake& enemy = AddEnemy(80, place);
  // The enemy's head lies right on an egg, yet all 20 must still be there after the frame.
  StillFrame();
  EXPECT_EQ(Eggs().size(), 20u);
  controller->DestroySnake(enemy);

  Pose(Player(), 80, place);
  StillFrame();
  // A second frame on the same spot must not raise a second request.
  StillFrame();
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(Eggs().empty());
  EXPECT_EQ(Player().LengthScore(), 80);

  level.ActivateAudioRewardedEggs();
  EXPECT_EQ(Eggs().size(), 20u);
  // The player still stands on the egg, so showing the eggs again is enough for the next request.
  StillFrame();
  EXPECT_EQ(requests, 2);
}

TEST_F(LevelTest, TheCameraFollowsThePlayerZoomsWithItsSizeAndStaysNearTheArena) {
  Screen::SetMetrics({.size = {1000, 500}});
  StartEmptyMatch();
  const Camera& camera = controller->gameCamera->GetCamera();
  // The view is twice as wide as high and may reach 1.5 beyond the arena. At size 9.2 it is 18.4
  // to each side, so a player at (1, 1) leaves the camera at 18.4 - 1.5 = 16.9 and 9.2 - 1.5 =
  // 7.7. At size 29 the width of 116 exceeds the 103 allowed, so x rests at the middle, 50, while
  // y stops at 101.5 - 29 = 72.5.
  const struct {
    int length;
    Vector2 player, camera;
    float size;
  } cases[] = {{80, {40, 60}, {40, 60}, 9.2f},
               {80, {1, 1}, {16.9f, 7.7f}, 9.2f},
               {400, {99, 99}, {81.5f, 91.5f}, 10},
               {8000, {99, 99}, {50, 72.5f}, 29}};
  for (const auto& test : cases) {
    Pose(Player(), test.length, test.player);
    EXPECT_LT(Distance(camera.GetTransform().Position(), test.camera), 1e-3) << test.length;
    EXPECT_FLOAT_EQ(camera.orthographicSize, test.size);
  }
}

TEST_F(LevelTest, BurstsArePooled) {
  BuildArena(0);
  const SceneObject& pool = Game().FindComponent<ParticleManager>()->Object();
  for (float x : {10.0f, 20.0f}) {
    for (int i = 0; i < 10; ++i) ParticleManager::CreateParticle(ParticleManager::Particle::EggEaten, {x, 5});
    Step();
    // Still ten in the second round, so the finished bursts were used again instead of ten more
    // being made.
    ASSERT_EQ(pool.Children().size(), 10u);
    EXPECT_EQ(pool.Children().back()->GetTransform().Position(), Vector2(x, 5));
    for (const auto* system : pool.GetComponentsInChildren<ParticleSystem>())
      EXPECT_GT(system->ParticleCount(), 0u);
    Wait(assets.eggBurst.duration);
    Step();
    EXPECT_TRUE(pool.GetComponentsInChildren<ParticleSystem>().empty());
  }
}

}  // namespace
}  // namespace voravelle
