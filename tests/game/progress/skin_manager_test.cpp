/*
 * Drives a SkinManager over five standard and three veteran skins and checks skin states, events
 * and saved player data. A test first writes RemoteConfigs and PlayerData, then calls Start, where
 * the manager picks them up. Spending, unlocks and selection changes append to one list of texts,
 * so matching that list also checks their order.
 */
#include "game/progress/skin_manager.h"

#include <set>

#include "game/progress/progress_test.h"

namespace voravelle {
namespace {

using namespace testing;

class SkinManagerTest : public ProgressTest {
 protected:
  void Start() {
    // Replaces any earlier manager, so a test can call Start again after changing the stored data.
    // The manager passes the price to this callback, and the coins are taken here.
    skins.emplace(settings, [this](int price) {
      PlayerData::SetOwnedCoin(PlayerData::OwnedCoin() - price);
      events.push_back(fmt::format("spent {}", price));
    });
    skins->Initialize();
    skins->OnSkinUnlocked.Add(
        [this](auto& skin) { events.push_back(fmt::format("unlocked {}", Id(&skin))); });
    skins->OnSkinSelectionChanged.Add([this](auto& previous, auto& selected) {
      events.push_back(fmt::format("{} to {}", Id(&previous), Id(&selected)));
    });
  }

  PlayerSnakeSkin& Skin(int id) { return *skins->GetSkinFromID(id); }
  static int Id(const PlayerSnakeSkin* skin) { return skin ? skin->GetSkinSet().id : -1; }

  SkinSettings settings{{{0}, {1}, {4}, {7}, {26}}, {{1000}, {1001}, {1002}}};
  std::optional<SkinManager> skins;
  std::vector<std::string> events;
};

// Skin 0 is free although the list asks 900 for it. A price of -1 means rewarded, 0 means free,
// and skin 26, absent from the list, costs 200. In the saved ids the piece x is passed over, and
// the space before 1001 does no harm.
TEST_F(SkinManagerTest, ThePriceListAndTheSavedIdsDecideEachSkinsState) {
  RemoteConfigs::StandardSkinPriceList = "0.900, 1.-1, 4.0, 7.300";
  PlayerData::SetUnlockedSkinIDs("7_x_ 1001");
  Start();

  using enum UnlockType;
  const std::tuple<int, UnlockType, int, bool> cases[] = {{0, None, 0, true},
                                                          {1, Rewarded, -1, false},
                                                          {4, None, 0, true},
                                                          {7, Coin, 300, true},
                                                          {26, Coin, 200, false},
                                                          {1000, LevelProgress, 5, false},
                                                          {1001, LevelProgress, 10, true}};
  for (const auto& [id, method, price, unlocked] : cases) {
    EXPECT_THAT(std::tuple(Skin(id).UnlockMethod(), Skin(id).PriceOrRequiredLevel(), Skin(id).IsUnlocked()),
                FieldsAre(method, price, unlocked))
        << id;
  }
  EXPECT_EQ(skins->GetSkinFromID(2), nullptr);
}

// Skin 7 costs 300, so 299 coins leave it locked, and a locked skin cannot be selected. A level
// skin cannot be bought at all. Buying also selects, and a second purchase of an owned skin spends
// nothing.
TEST_F(SkinManagerTest, ASkinIsBoughtOnceAndOnlyWithEnoughCoins) {
  PlayerData::SetUnlockedSkinIDs("555_4_4");
  PlayerData::SetOwnedCoin(299);
  Start();
  skins->UnlockSkinForMainPlayer(Skin(7));
  skins->UnlockSkinForMainPlayer(Skin(1000));
  skins->SelectSkinForMainPlayer(Skin(7));
  EXPECT_THAT(events, IsEmpty());

  PlayerData::SetOwnedCoin(300);
  skins->UnlockSkinForMainPlayer(Skin(7));
  PlayerData::SetOwnedCoin(300);
  skins->UnlockSkinForMainPlayer(Skin(7));
  skins->SelectSkinForMainPlayer(Skin(7));
  EXPECT_THAT(events, ElementsAre("spent 300", "unlocked 7", "0 to 7", "7 to 7"));
  EXPECT_TRUE(Skin(7).IsSelected());
  EXPECT_FALSE(Skin(0).IsSelected());

  Relaunch();
  Start();
  // The unknown id 555 is kept, and the doubled 4 is saved once.
  EXPECT_EQ(PlayerData::UnlockedSkinIDs(), "555_4_7");
  EXPECT_EQ(Id(skins->SelectedSnakeSkin()), 7);
}

TEST_F(SkinManagerTest, WithoutTheSdkARewardedSkinStaysLocked) {
  Start();
  skins->UnlockSkinForMainPlayer(Skin(1));
  EXPECT_FALSE(Skin(1).IsUnlocked());
}

TEST_F(SkinManagerTest, AnUnknownSavedSelectionFallsBackToTheFirstSkin) {
  PlayerData::SetSelectedSkinID(99);
  Start();
  EXPECT_THAT(log.Errors(),
              ElementsAre("No skin found with ID : 99! Selected skin will be set to default one."));
  EXPECT_TRUE(Skin(0).IsSelected());
  EXPECT_EQ(PlayerData::SelectedSkinID(), 0);
}

// The skins need levels 5, 10 and 15. The first lookup wants the exact level, so 9 finds none; the
// second takes the nearest level above, so 10 leads to 1002.
TEST_F(SkinManagerTest, VeteranSkinsAreFoundByLevel) {
  Start();
  const std::tuple<int, int, int> cases[] = {{1, -1, 1000}, {9, -1, 1001}, {10, 1001, 1002}, {15, 1002, -1}};
  for (const auto& [level, reached, next] : cases) {
    EXPECT_EQ(Id(skins->GetVeteranSkinFromUnlockLevel(level)), reached) << level;
    EXPECT_EQ(Id(skins->GetNextVeteranSkinFromLevel(level)), next) << level;
  }
}

// Level 20 has no skin of its own, so nothing happens. Level 15 brings 1000 and then 1002, each
// selected as it unlocks, and passes over 1001, which is already owned.
TEST_F(SkinManagerTest, AVeteranLevelAlsoUnlocksTheEarlierSkinsThatAreStillLocked) {
  PlayerData::SetUnlockedSkinIDs("1001");
  Start();
  skins->UnlockVeteranSkinForUnlockLevel(20);
  EXPECT_THAT(events, IsEmpty());
  skins->UnlockVeteranSkinForUnlockLevel(15);
  EXPECT_THAT(events, ElementsAre("unlocked 1000", "0 to 1000", "unlocked 1002", "1000 to 1002"));
}

TEST_F(SkinManagerTest, ReachedVeteranSkinsCanBeOfferedForAnAdInstead) {
  RemoteConfigs::VeteranRewardedOn = true;
  for (const auto& [level, offered] : {std::pair(20, 0), std::pair(4, 0), std::pair(14, 2)}) {
    PlayerData::SetPlayerLevel(level);
    Start();
    EXPECT_EQ(
        std::ranges::count(skins->VeteranSnakeSkins(), UnlockType::Rewarded, &PlayerSnakeSkin::UnlockMethod),
        offered)
        << level;
  }

  int changes = 0;
  Skin(1002).OnUnlockMethodChanged.Add([&] { ++changes; });
  skins->SetVeteranSkinRewardedForUnlockLevel(15);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Skin(1002).PriceOrRequiredLevel(), 15);
}

TEST_F(SkinManagerTest, ComputerSnakesWearEverySkinOfWhicheverListsThereAre) {
  const auto countDrawn = [this] {
    Start();
    std::set<int> ids;
    // If the draws are even, the chance that 300 of them miss one of 8 skins is about 8 *
    // (7/8)^300, below 1e-16.
    for (int draw = 0; draw < 300; ++draw) ids.insert(skins->GetRandomSnakeSkinSet().id);
    return ids.size();
  };
  EXPECT_EQ(countDrawn(), 8u);
  settings.veteranSkins.clear();
  EXPECT_EQ(countDrawn(), 5u);
}

}  // namespace
}  // namespace voravelle
