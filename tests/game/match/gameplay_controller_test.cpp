/*
 * Drives the gameplay controller through matches without the SDK: start, death, revival,
 * purchases, finish and the payout of experience. Finishing stores the scores as the latest
 * gameplay data, and ProcessXpEarn later turns them into levels, coins and skins. The level-up
 * tests skip the match and hand in such data themselves. Remote switches and saved player data are
 * static, so the tests set them before the step that reads them.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "support/game/arena_test.h"

namespace voravelle {
namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

using GameplayControllerTest = vantorel::test::ArenaTest;

TEST_F(GameplayControllerTest, TheLevelIsCutIntoCellsOfFiveAndAnUnknownCatalogueMeansTheFirst) {
  assets.voroVariables.SnakeSkinSetID = 3;
  OpenArena();
  // The arena is 100 wide, which makes cells 0 to 19: 1000 is held to the last one, while 5 lies
  // on a border and belongs to the cell above it.
  EXPECT_EQ(controller->collisionSystem->CalculateDivision({1000, 5}), Vector2Int(19, 1));
  EXPECT_EQ(controller->GetSkinManager().StandardSnakeSkins().size(), 26u);
}

TEST_F(GameplayControllerTest, ThePlayerWearsTheSavedNameAndSkinAndStartsOnlyOnce) {
  PlayerData::SetNickname("Zoë");
  PlayerData::SetUnlockedSkinIDs("7");
  PlayerData::SetSelectedSkinID(7);
  StartEmptyMatch();
  controller->StartGameplay(1);
  EXPECT_EQ(controller->AllSnakes().size(), 1u);
  EXPECT_EQ(Player().PlayerName(), "ZOË");
  EXPECT_EQ(Player().HeadPart().HeadRenderer().sprite, assets.skinSettings[0].standardSkins[7].headSprite);
}

TEST_F(GameplayControllerTest, DestroyingAComputerSnakeRenumbersThoseAfterIt) {
  StartEmptyMatch();
  std::vector<Snake*> enemies;
  for (float y : {10.0f, 20.0f, 30.0f, 40.0f, 60.0f}) enemies.push_back(&AddEnemy(80, {20, y}));
  controller->DestroySnake(*enemies[2]);
  std::erase(enemies, enemies[2]);
  // Index, collider layer and drawing order have to move together. The snake at y 40, for example,
  // must end with index 3, layer 103 and order 16310.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(&controller->EnemyControllers()[i]->GetSnake(), enemies[i]);
    EXPECT_EQ(enemies[i]->SnakeIndex(), i + 1);
    EXPECT_EQ(enemies[i]->HeadPart().Collider().Layer(), 101 + i);
    EXPECT_EQ(enemies[i]->BodyParts().back()->Collider().Layer(), 101 + i);
    EXPECT_EQ(enemies[i]->HeadPart().HeadRenderer().sortingOrder, 16110 + 100 * i);
  }
  EXPECT_TRUE(LooseParts().empty());
}

TEST_F(GameplayControllerTest, FinishingRanksAllSnakesKeepsTheBestScoreAndTidiesUp) {
  StartEmptyMatch();
  Player().AddLengthScore(40);
  Snake& first = AddEnemy(200, {20, 20});
  AddEnemy(120, {20, 30});
  int finished = 0;
  controller->OnGameplayFinished.Add([&] { ++finished; });
  controller->SetSafeMode(true);
  Time::SetScale(0);
  controller->FinishGameplay();
  controller->FinishGameplay();
  // The ranking must hold its own copy of the scores: this growth after the finish leaves the 200
  // as it is.
  first.AddLengthScore(100);

  std::vector<std::pair<int, bool>> ranking;
  for (const SnakeScore& score : controller->LatestGameplayData()->AllSnakeScoreStats) {
    ranking.emplace_back(score.Score, score.IsMainPlayer);
  }
  // The player's 80 + 40 ties with the second enemy at 120, and the player is ranked first.
  EXPECT_EQ(ranking, (decltype(ranking){{200, false}, {120, true}, {120, false}}));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(PlayerData::BestScore(), 120);
  EXPECT_EQ(controller->GetPlayerController(), nullptr);
  EXPECT_EQ(controller->AllSnakes().size(), 2u);
  EXPECT_FALSE(controller->IsSafeMode());
  EXPECT_EQ(Time::Scale(), 1);

  // The start length of 400 that the bonus gives is not a score, so the best score stays at 120.
  controller->StartGameplay(5);
  controller->FinishGameplay();
  EXPECT_EQ(controller->LatestGameplayData()->MainPlayerScoreStats.Score, 0) << "the player never ate";
  EXPECT_EQ(PlayerData::BestScore(), 120);
}

TEST_F(GameplayControllerTest, FinishingWithoutDeathWaitsInSafeModeAndStillEarnsExperience) {
  StartEmptyMatch();
  std::vector<bool> safeModes;
  controller->OnSafeModeChanged.Add([&](bool enabled) { safeModes.push_back(enabled); });
  // Play goes on during the second of safe mode, so the match lasts about 6.1 seconds and earns 6
  // points.
  Wait(5.1);
  controller->FinishGameplayWithoutDeath(1);
  Wait(0.9);
  EXPECT_TRUE(controller->IsActive());
  Wait(0.2);
  EXPECT_FALSE(controller->IsActive());
  EXPECT_EQ(safeModes, (std::vector{true, false}));
  EXPECT_EQ(controller->LatestGameplayData()->MainPlayerScoreStats.EarnedXp, 6);

  controller->StartGameplay(1);
  Wait(3);
  EXPECT_TRUE(controller->IsActive()) << "that death must not end the next match";
}

TEST_F(GameplayControllerTest, ARevivalIsPaidForOnlyWhenItHappens) {
  // A timed match does not end by itself after a death, which leaves time to revive.
  RemoteConfigs::ActiveGameModeIndex = 1;
  StartEmptyMatch();
  int coinEvents = 0;
  controller->OnPlayerCoinChanged.Add([&] { ++coinEvents; });
  // Reviving gives 80 times the multiplier, so 5 gives 400. With 99 coins and a price of 100 the
  // player stays dead, written here as length 0, and keeps the coins.
  const struct {
    int coins, multiplier, price, coinsAfter, lengthAfter;
  } cases[] = {{400, 5, 350, 50, 400}, {0, 1, 0, 0, 80}, {99, 2, 100, 99, 0}};
  for (const auto& test : cases) {
    PlayerData::SetOwnedCoin(test.coins);
    Player().Die();
    controller->ReviveMainPlayer(test.multiplier, test.price);
    EXPECT_EQ(PlayerData::OwnedCoin(), test.coinsAfter);
    EXPECT_EQ(Player().IsDead() ? 0 : Player().LengthScore(), test.lengthAfter);
  }
  controller->FinishGameplay();
  controller->ReviveMainPlayer(2, 50);
  EXPECT_EQ(PlayerData::OwnedCoin(), 99);
  // The two revivals that went through are counted, the free one included; the refused one and the
  // one after the finish are not.
  EXPECT_EQ(coinEvents, 2);
}

TEST_F(GameplayControllerTest, BoostersAreSoldUpToTheLimitAndForTheCoins) {
  RemoteConfigs::DoubleGrowCoinPrice = 40;
  OpenArena();
  PlayerData::SetOwnedGhostBoosterCount(2);
  PlayerData::SetOwnedDoubleGrowBoosterCount(0);
  PlayerData::SetOwnedCoin(155);
  // One of these three calls buys, since the third ghost booster reaches the limit. It costs 75,
  // and the remaining 80 coins pay for two double-grow boosters at 40 each.
  for (int i = 0; i < 3; ++i) controller->BuyGhostBooster();
  EXPECT_EQ(PlayerData::OwnedGhostBoosterCount(), 3);
  for (int i = 0; i < 3; ++i) controller->BuyDoubleGrowBooster();
  EXPECT_EQ(PlayerData::OwnedDoubleGrowBoosterCount(), 2);
  EXPECT_EQ(controller->PlayerCoin(), 0);
}

// The timed lobby starts its match late in a frame, after the camera has followed for that frame.
TEST_F(GameplayControllerTest, TheCameraFramesThePlayerAsSoonAsTheMatchStarts) {
  OpenArena();
  controller->StartGameplay(5);
  const Camera& camera = controller->gameCamera->GetCamera();
  // Checked before any Step, so StartGameplay itself must have framed the player. The next frame
  // may then move the camera by less than half a unit.
  EXPECT_FLOAT_EQ(camera.orthographicSize, (Player().BodySize() - 1) * 2 + 9);
  const Vector2 seen = camera.GetTransform().Position();
  Step();
  EXPECT_LT(Distance(seen, Vector2(camera.GetTransform().Position())), 0.5f);
}

class LevelUpTest : public GameplayControllerTest {
 protected:
  // From level 3 to level 6, past the first veteran skin.
  XpEarnProcessCompleteResult EarnThreeLevels(bool isDouble = false) {
    PlayerData::SetPlayerLevel(3);
    PlayerData::SetOwnedCoin(0);
    OpenArena();
    LevelGameplayData match;
    // The sum of the three requirements ends exactly at the start of level 6.
    for (int level : {3, 4, 5})
      match.MainPlayerScoreStats.EarnedXp += controller->GetXpManager().GetRequiredXpForLevel(level);
    controller->SetLatestGameplayData(match);
    XpEarnProcessCompleteResult result;
    // The handler writes to a local variable, so it has to be removed before the method returns.
    controller->OnXpEarnProcessCompleted.Add(this, [&](const auto& completed) { result = completed; });
    controller->ProcessXpEarn(isDouble);
    controller->OnXpEarnProcessCompleted.RemoveAll(this);
    EXPECT_EQ(result.TotalEarnedXp, match.MainPlayerScoreStats.EarnedXp);
    return result;
  }
  PlayerSnakeSkin* Skin(int id) const { return controller->GetSkinManager().GetSkinFromID(id); }
};

TEST_F(LevelUpTest, EveryLevelPaysCoinsAndTheFifthGivesASkin) {
  const auto result = EarnThreeLevels();
  ASSERT_EQ(result.LevelUps.size(), 3u);
  // Entries 0, 1 and 2 are the steps to levels 4, 5 and 6. The skin comes with level 5 and is
  // selected at once, and the three steps together pay 600 coins.
  EXPECT_EQ(result.LevelUps[0].NextVeteranSkin, Skin(1000));
  EXPECT_EQ(result.LevelUps[1].NewLevel, 5);
  EXPECT_EQ(result.LevelUps[1].EarnedVeteranSkin, Skin(1000));
  EXPECT_EQ(result.LevelUps[1].NextVeteranSkin, Skin(1001));
  EXPECT_EQ(result.LevelUps[2].EarnedVeteranSkin, nullptr);
  EXPECT_TRUE(result.ContainsVeteranUnlock);
  EXPECT_EQ(result.LatestUnlockedVeteranSkin, Skin(1000));
  EXPECT_TRUE(Skin(1000)->IsSelected());
  EXPECT_EQ(PlayerData::OwnedCoin(), 600);
}

TEST_F(LevelUpTest, RemoteSwitchesPayTheLastLevelOnlyAndPutTheSkinBehindAnAd) {
  RemoteConfigs::OnlyProcessLastLevelRewards = true;
  RemoteConfigs::VeteranRewardedOn = true;
  const auto result = EarnThreeLevels();
  EXPECT_EQ(result.LevelUps.back().EarnedCoin, 200);
  EXPECT_EQ(PlayerData::OwnedCoin(), 200);
  EXPECT_FALSE(Skin(1000)->IsUnlocked());
  EXPECT_EQ(Skin(1000)->UnlockMethod(), UnlockType::Rewarded);
}

TEST_F(LevelUpTest, WithoutTheSdkThereAreNoAdRewardsButThePlainOnesStay) {
  EarnThreeLevels(true);
  controller->RequestFreeCoin(false);
  EXPECT_EQ(PlayerData::PlayerLevel(), 6);
  EXPECT_EQ(PlayerData::OwnedCoin(), 600);
}

// Such a level would overflow the start length and never finish counting its level-ups.
TEST_F(LevelUpTest, AStoredLevelAtTheIntLimitPlaysAsTheHighestLevel) {
  OpenArena();
  // Written straight to the store, past the setters of PlayerData; the value is brought in when
  // the game reads it.
  Preferences::SetInt("PlayerLevel", INT_MAX);
  Preferences::SetInt("PlayerCurrentXp", INT_MAX);
  controller->StartGameplay(1);
  EXPECT_EQ(Player().LengthScore(), 80 + PlayerData::MaxPlayerLevel / 5 * 10);
  controller->FinishGameplay();
  LevelGameplayData match;
  match.MainPlayerScoreStats.EarnedXp = 500;
  controller->SetLatestGameplayData(match);
  XpEarnProcessCompleteResult result;
  controller->OnXpEarnProcessCompleted.Add(this, [&](const auto& completed) { result = completed; });
  controller->ProcessXpEarn(false);
  EXPECT_TRUE(result.LevelUps.empty());
  EXPECT_EQ(PlayerData::PlayerLevel(), PlayerData::MaxPlayerLevel);
  // At the highest level the experience stops one short of the requirement, so the 500 points
  // cause no level-up.
  EXPECT_EQ(controller->GetXpManager().CurrentPlayerXp(),
            controller->GetXpManager().CurrentLevelXpRequirement() - 1);
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("PlayerLevel of 2147483647")));
}

}  // namespace
}  // namespace voravelle
