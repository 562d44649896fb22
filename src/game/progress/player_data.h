// The player's saved progress. Every access goes to the preference store, so there is no copy to get out of
// step; docs/formats.md lists the keys. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace voravelle {

class PlayerData {
 public:
  // The start length and the experience needed grow with the level; at this level both still fit the
  // arena and an int with room to spare.
  static constexpr int MaxPlayerLevel = 1000;
  // Far below the int limit, so that a reward or a purchase added to it cannot overflow.
  static constexpr int MaxBoosterCount = 1'000'000;

  // Once per installation, copies what the older release saved under its own keys, which stay as they are.
  static void Initialize();
  // The older release numbered standard and veteran skins separately. Pieces of its list that are not
  // positive numbers are dropped.
  static void ConvertToRemasteredAndAppendSkinData(std::string_view oldData, bool isVeteran,
                                                   std::string& remasteredData);
  static int ConverToRemasteredSkinID(int skinID, bool isVeteran);

  static bool IsFirstLaunch();
  static void SetIsFirstLaunch(bool value);

  // The level, experience, coins and booster counts are held in what the game can use: a number out of
  // that, stored or written, is brought into it with an error line that names the key.

  // 1 to MaxPlayerLevel. Writing also reports the level to analytics.
  static int PlayerLevel();
  static void SetPlayerLevel(int value);

  // Gathered within the current level; not negative. XpManager keeps it below the level's requirement.
  static int PlayerCurrentXp();
  static void SetPlayerCurrentXp(int value);

  static int BestScore();
  static void SetBestScore(int value);

  // Writing ignores the empty text and stores any other trimmed of white space, no-break spaces included.
  static std::string Nickname();
  static void SetNickname(std::string_view value);
  static bool NicknameExists();

  // Until first written, these three follow the remote configuration. None is negative.
  static int OwnedCoin();
  static void SetOwnedCoin(int value);
  static int OwnedGhostBoosterCount();
  static void SetOwnedGhostBoosterCount(int value);
  static int OwnedDoubleGrowBoosterCount();
  static void SetOwnedDoubleGrowBoosterCount(int value);

  static bool RateUsPanelShown();
  static void SetRateUsPanelShown(bool value);

  static int SelectedSkinID();
  static void SetSelectedSkinID(int value);

  // Decimal ids joined by "_".
  static std::string UnlockedSkinIDs();
  static void SetUnlockedSkinIDs(std::string_view value);

  // Whether Initialize has run on this installation.
  static bool RemasteredDataConversionChecked();
  static void SetRemasteredDataConversionChecked(bool value);
};

}  // namespace voravelle
