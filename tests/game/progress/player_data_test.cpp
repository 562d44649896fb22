/*
 * Checks how the saved player data is read, written, corrected and taken over from an older
 * release. Many tests put raw values into Preferences and read them through PlayerData, or compare
 * the store itself to see what was really written. Initialize copies the older keys once and sets
 * a flag against a second copy. Numbers out of range are corrected in the store, with an error in
 * the log.
 */
#include <climits>

#include "game/progress/progress_test.h"

namespace voravelle {
namespace {

using engine::Preferences;
using namespace testing;
using PlayerDataTest = ProgressTest;

TEST_F(PlayerDataTest, AFreshInstallationHasTheDefaultsAndWritesOnlyTheMigrationFlag) {
  PlayerData::Initialize();

  EXPECT_EQ(Preferences::All(), (Preferences::Values{{"RemasteredDataConversionChecked", 1}}));
  EXPECT_TRUE(PlayerData::IsFirstLaunch());
  EXPECT_EQ(PlayerData::PlayerLevel(), 1);
  EXPECT_EQ(PlayerData::Nickname(), "voravelle");
  EXPECT_FALSE(PlayerData::NicknameExists());
  EXPECT_EQ(PlayerData::OwnedGhostBoosterCount(), 3);
}

TEST_F(PlayerDataTest, CoinsFollowTheRemoteDefaultUntilFirstWritten) {
  EXPECT_EQ(PlayerData::OwnedCoin(), 50);
  RemoteConfigs::StartingGoldAmount = 500;
  EXPECT_EQ(PlayerData::OwnedCoin(), 500);

  // A stored 0 is a balance like any other and must not fall back to the remote 500.
  PlayerData::SetOwnedCoin(0);
  Relaunch();
  EXPECT_EQ(PlayerData::OwnedCoin(), 0);
}

TEST_F(PlayerDataTest, TheNicknameIsTrimmedAndAnEmptyOneIgnored) {
  // Tab, no-break space, ideographic space, narrow no-break space, line separator.
  for (const char* padded : {"  Pip Squeak ", "\tPip Squeak\u00A0", "\u3000\u00A0Pip Squeak\u202F\u2028"}) {
    PlayerData::SetNickname(padded);
    // An empty text leaves the name as it was, whereas white space alone, further down, is trimmed
    // and saved as an empty name.
    PlayerData::SetNickname("");
    EXPECT_EQ(PlayerData::Nickname(), "Pip Squeak") << padded;
  }
  // Within a name, and at its ends when they are not white space, they stay.
  PlayerData::SetNickname("\u00A0Pip\u00A0Squeak\u00C0");
  // In UTF-8, U+00C0 ends in the byte 80, as does the ideographic space, so trimming byte by byte
  // would damage the name.
  EXPECT_EQ(PlayerData::Nickname(), "Pip\u00A0Squeak\u00C0");

  PlayerData::SetNickname("  ");
  EXPECT_EQ(PlayerData::Nickname(), "");
  EXPECT_TRUE(PlayerData::NicknameExists());
}

TEST_F(PlayerDataTest, TheOlderReleasesDataIsCopiedOnceAndLeftInPlace) {
  const std::pair<const char*, int> numbers[] = {
      {"bestScore", 900},          {"currentInterXp", 40},     {"currentXpLevel", 12},
      {"coinCountPlayerHas", 777}, {"ghostBoosterYouHave", 1}, {"doubleGrowBoosterYouHave", 2},
      {"rateusShown", 5},          {"lastSelectedSkin", 4},    {"lastSelectedSkinTypeIndex", 1}};
  for (const auto& [key, value] : numbers) Preferences::SetInt(key, value);
  Preferences::SetString("playerName", " Old Timer ");
  // Of these entries 3 and 5 are taken over. The 0 and the x are left out, and the blank before
  // the 5 does no harm.
  Preferences::SetString("unlockedPrimativeSkins", "3_0_x_ 5");
  Preferences::SetString("unlockedExperienceSkins", "1_2");
  PlayerData::SetUnlockedSkinIDs("7");
  // Experience skins get 1000 added to their number, so the selected 4 of type 1 becomes 1004. The
  // 7 unlocked before stays in front, and the rating count of 5 becomes a plain 1.
  Preferences::Values expected{{"PlayerBestScore", 900},
                               {"PlayerNickname", "Old Timer"},
                               {"PlayerCurrentXp", 40},
                               {"PlayerLevel", 12},
                               {"OwnedCoin", 777},
                               {"OwnedGhostBoosterCount", 1},
                               {"OwnedDoubleGrowBoosterCount", 2},
                               {"RateUsPanelShown", 1},
                               {"SelectedSkinID", 1004},
                               {"UnlockedSkinIDs", "7_3_5_1001_1002"},
                               {"RemasteredDataConversionChecked", 1}};
  // Adds the older keys, which must still be there afterwards. A merge keeps the entries already
  // in expected, so the list holding just 7 does not replace the full one.
  expected.merge(Preferences::All());

  PlayerData::Initialize();
  EXPECT_EQ(Preferences::All(), expected);

  PlayerData::SetOwnedCoin(5);
  Relaunch();
  PlayerData::Initialize();
  // A second copy would have brought back the 777.
  EXPECT_EQ(PlayerData::OwnedCoin(), 5);
}

TEST_F(PlayerDataTest, AnOlderSelectionWithoutATypeIsAStandardSkin) {
  for (const auto& [old, expected] : {std::pair(4, 4), std::pair(-1, 0)}) {
    // This removes the migration flag too, so that Initialize copies again in the second round.
    Preferences::DeleteAll();
    PlayerData::SetSelectedSkinID(9);
    Preferences::SetInt("lastSelectedSkin", old);
    PlayerData::Initialize();
    EXPECT_EQ(PlayerData::SelectedSkinID(), expected);
  }
}

// A level of a million would start a snake longer than the arena, and one at the int limit would never
// finish counting its level-ups.
TEST_F(PlayerDataTest, AStoredNumberBeyondWhatTheGameHoldsIsBroughtInOnceWithAnErrorNamingTheKey) {
  const struct {
    const char* key;
    int stored, held;
    int (*read)();
  } cases[] = {
      {"PlayerLevel", INT_MAX, PlayerData::MaxPlayerLevel, PlayerData::PlayerLevel},
      {"PlayerLevel", 1'000'000, PlayerData::MaxPlayerLevel, PlayerData::PlayerLevel},
      {"PlayerLevel", -3, 1, PlayerData::PlayerLevel},
      {"PlayerCurrentXp", -40, 0, PlayerData::PlayerCurrentXp},
      {"OwnedCoin", -250, 0, PlayerData::OwnedCoin},
      {"OwnedGhostBoosterCount", -1, 0, PlayerData::OwnedGhostBoosterCount},
      {"OwnedDoubleGrowBoosterCount", INT_MAX, PlayerData::MaxBoosterCount,
       PlayerData::OwnedDoubleGrowBoosterCount},
  };
  for (const auto& [key, stored, held, read] : cases) {
    log.Clear();
    Preferences::SetInt(key, stored);
    EXPECT_EQ(read(), held) << key << " " << stored;
    // The first read corrects the store and logs the error; the second must find the corrected
    // value and log nothing more.
    EXPECT_EQ(read(), held) << key << " " << stored;
    EXPECT_EQ(Preferences::GetInt(key), held) << key << " " << stored;
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(key))) << key << " " << stored;
  }
  log.Clear();
  // The limits themselves are allowed and must cause no error.
  for (const auto& [key, stored, held, read] : cases) {
    Preferences::SetInt(key, held);
    EXPECT_EQ(read(), held) << key;
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(PlayerDataTest, TheOlderReleasesNumbersAreBroughtInWhereTheyAreCopied) {
  Preferences::SetInt("currentXpLevel", INT_MAX);
  Preferences::SetInt("coinCountPlayerHas", -9);
  Preferences::SetInt("ghostBoosterYouHave", -2);
  PlayerData::Initialize();
  // Read straight from the store, because the getters would correct the value themselves. The
  // errors name the new keys, in the order of copying.
  EXPECT_EQ(Preferences::GetInt("PlayerLevel"), PlayerData::MaxPlayerLevel);
  EXPECT_EQ(Preferences::GetInt("OwnedCoin"), 0);
  EXPECT_EQ(Preferences::GetInt("OwnedGhostBoosterCount"), 0);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("PlayerLevel"), HasSubstr("OwnedCoin"),
                                        HasSubstr("OwnedGhostBoosterCount")));
}

}  // namespace
}  // namespace voravelle
