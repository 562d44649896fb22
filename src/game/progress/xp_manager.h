// Turns earned experience into levels, by the table in assets/Game/XpLimits.txt. Main thread only.
#pragma once

#include <vector>

namespace voravelle {

// The outcome of one grant of experience.
struct XpEarnResult {
  XpEarnResult(int earnedXp, int startingXp, int startingLevel, int endingXp, int endingLevel);

  int EarnedXp;
  int StartingXp;
  int StartingLevel;
  int EndingLevel;
  int EndingXp;
  float CurrentLevelProgress = 0;
  bool IsLevelIncreased;
  bool HasVeteranSkinUnlock = false;
  // The highest of the levels just reached that carries a veteran skin; 0 when none does.
  int VeteranSkinUnlocklevel = 0;
  int NextVeteranSkinUnlockLevel = 0;
};

class XpManager {
 public:
  using XpEarnResult = voravelle::XpEarnResult;

  static constexpr const char* FileName = "Game/XpLimits";

  // Throws StartupError unless the table has two lines or more, all above 0, the last not below the one
  // before it. Initialize throws the same, but runs too late to stop the start.
  static void CheckTable();

  // Reads the table, once. A line that is not a whole number is logged and skipped.
  void Initialize();
  bool IsInitialized() const { return !_xpLevelLimits.empty(); }
  // Entry k takes a player from level k to k + 1. Players start at level 1.
  const std::vector<int>& XpLevelLimits() const { return _xpLevelLimits; }

  int CurrentPlayerLevel() const;
  int CurrentPlayerXp() const;
  int CurrentLevelXpRequirement() const { return GetRequiredXpForLevel(CurrentPlayerLevel()); }
  int PreLevelXpRequirement() const;

  // Always above 0: past the table's end its last step goes on, and a negative level counts as 0. Needs
  // Initialize.
  int GetRequiredXpForLevel(int level) const;
  // Saves the new experience and level. The levels' rewards are the caller's to give.
  XpEarnResult EarnXp(int earnedXpAmount);

 private:
  std::vector<int> _xpLevelLimits;
};

}  // namespace voravelle
