/*
 * Checks how experience turns into levels, from the table file to the result of a grant. UseTable
 * writes a table into a temporary folder and points Resources at it, so it has to run before
 * Initialize or CheckTable; without it the shipped table is read. Levels and leftover experience
 * are stored, so they outlive a relaunch.
 */
#include "game/progress/xp_manager.h"

#include <climits>
#include <fstream>

#include "engine/core/startup_error.h"
#include "engine/io/resources.h"
#include "game/progress/progress_test.h"

namespace voravelle {
namespace {

using namespace testing;

class XpManagerTest : public ProgressTest {
 protected:
  ~XpManagerTest() override { engine::Resources::SetFolder({}); }

  void UseTable(const char* text) {
    std::filesystem::create_directories(assets.Path() / "Game");
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(assets.Path() / "Game/XpLimits.txt") << text;
    engine::Resources::SetFolder(assets.Path());
  }

  vantorel::test::TempFolder assets;
  XpManager xp;
};

// The usable limits are 100, 100, 150 and 200, and a level is a zero-based index into them: level
// 2 needs 150. Past the end the last step of 50 repeats, giving 250 and 300, and the sum stops at
// INT_MAX instead of overflowing.
TEST_F(XpManagerTest, SkipsBadLinesAndContinuesTheLastStepPastTheTable) {
  UseTable("100\r\n\r\n 100 \n lots\n150\n200\n");
  XpManager::CheckTable();
  xp.Initialize();

  EXPECT_THAT(log.Errors(), ElementsAre("Xp limit could not be parsed : lots"));
  const std::pair<int, int> cases[] = {{-3, 100}, {2, 150}, {3, 200}, {4, 250}, {5, 300}, {INT_MAX, INT_MAX}};
  for (const auto& [level, required] : cases) EXPECT_EQ(xp.GetRequiredXpForLevel(level), required) << level;
}

TEST_F(XpManagerTest, ATableOutsideItsLimitsStopsTheStartAndNamesTheFile) {
  // One unreadable line is tolerated in a longer table, but here it leaves a single limit, which
  // is too few.
  for (const char* table : {"", "100\nlots", "100\n0\n200", "100\n200\n150"}) {
    UseTable(table);
    EXPECT_THAT(XpManager::CheckTable, ThrowsMessage<engine::StartupError>(HasSubstr("Game/XpLimits.txt")))
        << table;
  }
}

TEST_F(XpManagerTest, OneGrantCanRaiseSeveralLevelsAndKeepsTheRest) {
  UseTable("100\n100\n150\n200");
  xp.Initialize();
  EXPECT_FALSE(xp.EarnXp(99).IsLevelIncreased);
  EXPECT_FALSE(engine::Preferences::HasKey("PlayerLevel"));

  // 99 + 358 = 457 pays 100 for level 1, 150 for level 2 and 200 for level 3, which leaves 7 at
  // level 4. Later 7 + 243 = 250 meets level 4's requirement exactly, and that is enough to rise.
  const XpEarnResult result = xp.EarnXp(358);
  EXPECT_THAT(
      std::tie(result.EarnedXp, result.StartingXp, result.StartingLevel, result.EndingXp, result.EndingLevel),
      FieldsAre(358, 99, 1, 7, 4));
  EXPECT_TRUE(result.IsLevelIncreased);

  Relaunch();
  EXPECT_EQ(xp.CurrentPlayerXp(), 7);
  EXPECT_EQ(xp.PreLevelXpRequirement(), 200);
  EXPECT_EQ(xp.EarnXp(243).EndingLevel, 5);
}

// More than a level's requirement is never earned within it; a stored amount at the int limit would grant
// thousands of levels at once.
TEST_F(XpManagerTest, StoredExperienceIsHeldWithinItsLevelAndTheHighestLevelFillsUp) {
  UseTable("100\n100\n150\n200");
  xp.Initialize();
  engine::Preferences::SetInt("PlayerCurrentXp", INT_MAX);
  EXPECT_EQ(xp.CurrentPlayerXp(), 99);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("PlayerCurrentXp")));
  EXPECT_EQ(xp.EarnXp(1).EndingLevel, 2);

  // The highest level holds one point less than its requirement, and anything earned beyond that
  // is dropped.
  PlayerData::SetPlayerLevel(PlayerData::MaxPlayerLevel - 1);
  const int highest = xp.GetRequiredXpForLevel(PlayerData::MaxPlayerLevel) - 1;
  const XpEarnResult result = xp.EarnXp(INT_MAX);
  EXPECT_EQ(std::tie(result.EndingLevel, result.EndingXp), std::tie(PlayerData::MaxPlayerLevel, highest));
  EXPECT_EQ(xp.EarnXp(50).EndingXp, highest);
  EXPECT_EQ(log.Errors().size(), 1u);
}

// Veteran levels are multiples of 5. The starting level does not count, the ending level does: 4
// to 11 passes 5 and 10 and reports 10, while 5 to 9 reports none.
TEST_F(XpManagerTest, AResultNamesTheHighestVeteranLevelReachedAndTheNext) {
  const struct {
    int from, to, reached, next;
  } cases[] = {{4, 11, 10, 15}, {1, 3, 0, 5}, {4, 5, 5, 10}, {5, 9, 0, 10}, {5, 5, 0, 10}};
  for (const auto& [from, to, reached, next] : cases) {
    const XpEarnResult result(0, 0, from, 0, to);
    EXPECT_THAT(std::tie(result.HasVeteranSkinUnlock, result.VeteranSkinUnlocklevel,
                         result.NextVeteranSkinUnlockLevel),
                FieldsAre(reached > 0, reached, next))
        << from << " to " << to;
  }
}

TEST_F(XpManagerTest, TheShippedTableGivesALevelForTwoShortMatches) {
  xp.Initialize();
  EXPECT_THAT(log.Errors(), IsEmpty());
  constexpr int HalfAMinuteWithoutAKill = 36;
  EXPECT_EQ(xp.EarnXp(2 * HalfAMinuteWithoutAKill).EndingLevel, 2);
}

}  // namespace
}  // namespace voravelle
