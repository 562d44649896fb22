// The game's remotely tunable values. A member's name is its remote key and its initial value the default.
// The SDK overwrites them while the game loads, and never afterwards. Durations are seconds, prices coins.
// Main thread only.
#pragma once

#include <string>

#include "game/namespaces.h"
#include "sdk/core/remote_config/remote_key.h"

namespace voravelle {

struct RemoteConfigs {
  static inline int TargetFrameRate = 60;
  // For a standard skin that the list does not name.
  static inline int DefaultStandardSkinPrice = 200;
  // See ParseSkinPriceList.
  static inline std::string StandardSkinPriceList =
      "1.-1 , 2.-1 , 3.-1 , 4.100 , 5.100 , 6.100 , 7.300 , 8.300 , 9.300 , 10.500 , 11.500 , 12.500 , "
      "13.500 , 14.1500 , 15.1500 , 16.1500 , 17.1500 , 18.1500 , 19.1500 , 20.1500 , 21.1500 , 22.1500 , "
      "23.1500 , 24.1500 , 25.1500";
  static inline int VeteranSkinUnlockPerLevel = 5;
  // 1 is the timed mode, anything else the standard mode.
  static inline int ActiveGameModeIndex = 0;
  static inline int StandardModeEnemyCount = 20;
  static inline int StandardModeMainPlayerStartLengthScore = 80;
  static inline int StandardModeEnemyStartLengthScore = 80;
  // Exclusive.
  static inline int StandardModeEnemyStartLengthScoreMax = 250;
  // 0 switches the ads within a match off.
  static inline int StandardModeContinuousInterstitialCooldown = 0;
  static inline int TimedModeGameDuration = 180;
  static inline bool TimedModeHalfTimeOn = true;
  static inline int TimedModeEnemyCount = 19;
  static inline int TimedModeMainPlayerStartLengthScore = 80;
  static inline int TimedModeEnemyStartLengthScore = 80;
  // Exclusive.
  static inline int TimedModeEnemyStartLengthScoreMax = 250;
  static inline int TimedModeExtraTimeOfferAmount = 60;
  // See ParseOfferList.
  static inline std::string TimedModeReviveOffers = "2_100,5_350";
  static inline bool TimedModeLobbyEnabled = true;
  static inline int TimedModeLobbyMinWaitDuration = 3;
  // Exclusive.
  static inline int TimedModeLobbyMaxWaitDuration = 10;
  // 1 or less hides the bigger start.
  static inline int StartMultiplier = 2;
  static inline int GhostDefaultValue = 3;
  static inline int GhostMaxLimit = 3;
  static inline int GhostCoinPrice = 75;
  static inline int DoubleGrowDefaultValue = 3;
  static inline int DoubleGrowMaxLimit = 3;
  static inline int DoubleGrowCoinPrice = 75;
  static inline int StartingGoldAmount = 50;
  static inline int FreeGoldCount = 100;
  static inline int LevelGoldReward = 200;
  // Veteran skins are offered for an ad instead of being given.
  static inline bool VeteranRewardedOn = false;
  // The one-time rating request.
  static inline bool AppRationOn = true;
  // Of several levels reached at once.
  static inline bool OnlyProcessLastLevelRewards = false;
  static inline bool ShowInterOnStart = false;
  static inline bool ShowInterOnFinished = true;
  static inline int AudioSkippableAdFrequency = 60;
  static inline bool ShowAudioSkippable = false;
  static inline bool ShowAudioRewarded = false;
  static inline int AudioRewardedTryAgainTime = 10;

  // For the SDK to write through. It turns away values that would crash or hang the game, so readers may
  // rely on counts and prices of 0 or more, start lengths of one part or more, and well-formed lists. It
  // also turns away a match that a phone could not run at a steady frame rate: at these limits, half an
  // hour into a session, a frame of the match's logic takes about 1.5 ms on a desktop core
  // (`MatchAtLimits` in the benchmarks), against a budget of 16.
  static const sdk::RemoteConfigClass Keys;

  // Computer snakes of a mode.
  static constexpr int MaxEnemyCount = 100;
  // Of any snake's start, before a size multiplier.
  static constexpr int MaxStartLengthScore = 2'500;
  // The computer snakes' start lengths added up, each taken at the top of its range.
  static constexpr int MaxEnemyStartLengthTotal = 15'000;
  // The player's start length can be multiplied by up to MaxSizeMultiplier.
  static constexpr int MaxMainPlayerStartLengthScore = 400;
  // Of a timed match and of its extra time: the match clock shows whole seconds, in up to three digits.
  static constexpr int MaxTimedModeSeconds = 999;
};

}  // namespace voravelle
