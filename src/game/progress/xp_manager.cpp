/*
 * Turns earned experience into levels with a table read from a text resource, where the number at
 * index n is what level n requires. The progress itself stays in PlayerData; only the table is
 * held here. Initialize must run before the lookups, which throw while the table is empty.
 */
#include "game/progress/xp_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/startup_error.h"
#include "engine/core/strings.h"
#include "engine/io/resources.h"
#include "game/namespaces.h"
#include "game/progress/player_data.h"
#include "game/progress/remote_configs.h"

namespace voravelle {

using namespace engine;

namespace {

using IntLimits = std::numeric_limits<int>;

// Saved levels and experience can be any numbers, so sums are made in 64 bits and brought back with this.
int Saturated(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, IntLimits::min(), IntLimits::max()));
}

// The skipped lines travel with the numbers so that Initialize can log them, while CheckTable only
// reports a table that cannot be used.
struct Table {
  std::vector<int> limits;
  std::vector<std::string> skippedLines;
};

// Null means no fault. The size is tested first because the other two tests need elements to look
// at.
const char* FaultOf(const std::vector<int>& limits) {
  if (limits.size() < 2) return "it needs at least two numbers";
  if (std::ranges::min(limits) <= 0) return "every number must be above 0";
  if (limits.back() < limits[limits.size() - 2]) return "the last number must not be below the one before it";
  return nullptr;
}

Table ReadTable() {
  Table table;
  for (const std::string& untrimmed : Split(Resources::ReadText(XpManager::FileName), '\n')) {
    const std::string_view line = Trim(untrimmed);
    // Only parsed numbers take an index, so the numbers after a skipped line belong to one level
    // lower than their line suggests.
    if (const auto limit = ParseInt(line)) {
      table.limits.push_back(*limit);
    } else if (!line.empty()) {
      table.skippedLines.emplace_back(line);
    }
  }
  if (const char* fault = FaultOf(table.limits)) {
    throw StartupError(fmt::format("{}: {}", Resources::PathOf(XpManager::FileName).string(), fault));
  }
  return table;
}

}  // namespace

XpEarnResult::XpEarnResult(int earnedXp, int startingXp, int startingLevel, int endingXp, int endingLevel)
    : EarnedXp(earnedXp),
      StartingXp(startingXp),
      StartingLevel(startingLevel),
      EndingLevel(endingLevel),
      EndingXp(endingXp),
      IsLevelIncreased(startingLevel < endingLevel) {
  const int step = RemoteConfigs::VeteranSkinUnlockPerLevel;
  // Rounds down to a multiple of the step. With a step of 5, going from level 4 to 11 gives 10,
  // which is above 4: a skin unlocks at 10 and the next at 15. Going from 10 to 11 unlocks
  // nothing.
  const int latest = std::max(endingLevel, 0) / step * step;
  HasVeteranSkinUnlock = latest > std::max(startingLevel, 0);
  if (HasVeteranSkinUnlock) VeteranSkinUnlocklevel = latest;
  NextVeteranSkinUnlockLevel = Saturated(int64_t{latest} + step);
}

void XpManager::CheckTable() { ReadTable(); }

void XpManager::Initialize() {
  if (IsInitialized()) return;
  Table table = ReadTable();
  for (const std::string& line : table.skippedLines) Log::Error("Xp limit could not be parsed : {}", line);
  _xpLevelLimits = std::move(table.limits);
}

int XpManager::CurrentPlayerLevel() const { return PlayerData::PlayerLevel(); }

// A level is left as soon as its requirement is met, so more than that was never earned here.
int XpManager::CurrentPlayerXp() const {
  const int stored = PlayerData::PlayerCurrentXp();
  const int level = CurrentPlayerLevel();
  const int highest = GetRequiredXpForLevel(level) - 1;
  if (stored <= highest) return stored;
  Log::Error("PlayerCurrentXp of {} is beyond what level {} holds; {} is used", stored, level, highest);
  PlayerData::SetPlayerCurrentXp(highest);
  return highest;
}

int XpManager::PreLevelXpRequirement() const {
  return GetRequiredXpForLevel(std::max(CurrentPlayerLevel(), 1) - 1);
}

// Beyond the table, the last difference is repeated: for 10, 20, 40, level 3 requires 60 and level
// 4 requires 80. FaultOf rules out a negative difference, so the requirement never drops below the
// last number.
int XpManager::GetRequiredXpForLevel(int level) const {
  const int count = static_cast<int>(_xpLevelLimits.size());
  if (level < count) return _xpLevelLimits.at(std::max(level, 0));
  const int64_t last = _xpLevelLimits.at(count - 1);
  const int64_t step = last - _xpLevelLimits.at(count - 2);
  return Saturated(last + step * (level - count + 1));
}

XpEarnResult XpManager::EarnXp(int earnedXpAmount) {
  const int startingXp = CurrentPlayerXp();
  const int startingLevel = CurrentPlayerLevel();
  int xp = Saturated(int64_t{startingXp} + earnedXpAmount);
  int level = startingLevel;
  // With the table 10, 20, 40, a player at level 1 with 15 who earns 50 has 65: 20 goes for level
  // 1 and 40 for level 2, which leaves 5 at level 3.
  while (level < PlayerData::MaxPlayerLevel && xp >= GetRequiredXpForLevel(level)) {
    xp -= GetRequiredXpForLevel(level);
    ++level;
  }
  // The last level fills up and stays full.
  xp = std::min(xp, GetRequiredXpForLevel(level) - 1);

  PlayerData::SetPlayerCurrentXp(xp);
  // Written only on a rise, since each write also reports the level to analytics.
  if (level > startingLevel) PlayerData::SetPlayerLevel(level);
  return {earnedXpAmount, startingXp, startingLevel, xp, level};
}

}  // namespace voravelle
