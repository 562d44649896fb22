#include "game/progress/price_lists.h"
#include "game/progress/progress_test.h"
#include "support/log_capture.h"

namespace voravelle {
namespace {

using namespace testing;
using RemoteConfigsTest = ProgressTest;

TEST_F(RemoteConfigsTest, EveryKeyAcceptsItsOwnDefault) {
  EXPECT_EQ(RemoteConfigs::Keys.All().size(), 40u);
  for (const auto& key : RemoteConfigs::Keys.All()) EXPECT_TRUE(key.Set(key.Value())) << key.Name();
}

TEST_F(RemoteConfigsTest, ValuesThatWouldBreakTheGameAreTurnedAwayWithAnError) {
  vantorel::test::LogCapture log;
  const std::pair<const char*, sdk::RemoteValue> cases[] = {
      {"VeteranSkinUnlockPerLevel", 0},
      {"StandardModeEnemyCount", -1},
      {"TimedModeEnemyCount", 2'000'000'000},
      {"StandardModeMainPlayerStartLengthScore", 9},
      {"TimedModeEnemyStartLengthScore", 0},
      {"TimedModeGameDuration", 0},
      {"StartMultiplier", 1'000'000},
      {"GhostCoinPrice", -75},
      {"StandardSkinPriceList", "4.100,5"},
      {"StandardSkinPriceList", "4.cheap"},
      {"StandardSkinPriceList", "4.100,4.200"},
      {"TimedModeReviveOffers", "2_100,"},
      {"TimedModeReviveOffers", "0_100"},
      {"TimedModeReviveOffers", "2_-100"},
      // Each of these alone would make a match that a phone cannot run.
      {"StandardModeEnemyCount", 101},
      {"TimedModeEnemyStartLengthScoreMax", 2'501},
      {"StandardModeMainPlayerStartLengthScore", 401},
      // The match clock would show a negative number, or more digits than it has.
      {"TimedModeGameDuration", 2'147'483'647},
      {"TimedModeGameDuration", 1'000},
      {"TimedModeExtraTimeOfferAmount", 1'000},
      {"TimedModeExtraTimeOfferAmount", -1},
  };
  for (const auto& [name, value] : cases) {
    const auto* key = RemoteConfigs::Keys.Find(name);
    ASSERT_NE(key, nullptr) << name;
    const auto before = key->Value();
    ASSERT_EQ(value.index(), before.index()) << name;
    log.Clear();
    EXPECT_FALSE(key->Set(value)) << name;
    EXPECT_TRUE(key->Value() == before) << name;
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(name))) << name;
  }
}

// The computer snakes' count and start lengths each pass on their own, but not all at once:
// 1000 snakes of length 9999 froze the game for seconds a frame.
TEST_F(RemoteConfigsTest, ComputerSnakesAreBoundedByCountAndLengthTogether) {
  vantorel::test::LogCapture log;
  const auto set = [](const char* name, int value) { return RemoteConfigs::Keys.Find(name)->Set(value); };
  // 60 snakes at the default's top length of 250 are at the bound.
  EXPECT_TRUE(set("StandardModeEnemyCount", 60));
  EXPECT_FALSE(set("StandardModeEnemyStartLengthScoreMax", 251));
  EXPECT_FALSE(set("StandardModeEnemyStartLengthScore", 251));
  EXPECT_EQ(RemoteConfigs::StandardModeEnemyStartLengthScoreMax, 250);
  EXPECT_EQ(RemoteConfigs::StandardModeEnemyStartLengthScore, 80);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("StandardModeEnemyStartLengthScoreMax cannot be 251"),
                                        HasSubstr("StandardModeEnemyStartLengthScore cannot be 251")));
  EXPECT_TRUE(set("StandardModeEnemyStartLengthScoreMax", 150));
  EXPECT_TRUE(set("StandardModeEnemyCount", 100));

  // The other way round, and the timed mode's keys apart from the standard mode's.
  EXPECT_TRUE(set("TimedModeEnemyCount", 6));
  EXPECT_TRUE(set("TimedModeEnemyStartLengthScore", 2'500));
  EXPECT_FALSE(set("TimedModeEnemyCount", 7));
  EXPECT_EQ(RemoteConfigs::TimedModeEnemyCount, 6);
  // However few the snakes, none starts longer than the bound for one.
  EXPECT_TRUE(set("TimedModeEnemyCount", 1));
  EXPECT_FALSE(set("TimedModeEnemyStartLengthScoreMax", 2'501));
}

TEST_F(RemoteConfigsTest, TimedMatchesRunUpToWhatTheMatchClockShows) {
  for (const char* name : {"TimedModeGameDuration", "TimedModeExtraTimeOfferAmount"}) {
    EXPECT_TRUE(RemoteConfigs::Keys.Find(name)->Set(999)) << name;
  }
  EXPECT_EQ(RemoteConfigs::TimedModeGameDuration, 999);
  EXPECT_EQ(RemoteConfigs::TimedModeExtraTimeOfferAmount, 999);
}

TEST(PriceListsTest, AllowWhiteSpaceAndIgnoreExtraPieces) {
  EXPECT_THAT(ParseSkinPriceList(" 4.100, 5 . 250.99 ,6.-1"),
              Optional(ElementsAre(Pair(4, 100), Pair(5, 250), Pair(6, -1))));
  EXPECT_THAT(ParseOfferList("5_350, 3 _ 0"), Optional(ElementsAre(SizeOffer{5, 350}, SizeOffer{3, 0})));
  EXPECT_THAT(ParseOfferList(""), Optional(IsEmpty()));
}

}  // namespace
}  // namespace voravelle
