#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/namespaces.h"

namespace voravelle {

// What a snake has achieved over all its lives, as a value that can be kept after it is gone.
struct SnakeScore {
  std::string PlayerName;
  bool IsMainPlayer = false;
  // The greatest length reached; 0 until the length first changes.
  int Score = 0;
  int Length = 0;
  // Eggs and body parts eaten.
  int EatenMass = 0;
  // Snakes killed head-on.
  int KilledEnemy = 0;
  // Seconds alive outside safe mode.
  float SurvivalTime = 0;
  int DeathCount = 0;
  // Set at each death.
  int EarnedXp = 0;

  int CalculateEarnedXp() const { return 2 * (static_cast<int>(SurvivalTime * 0.6f) + 5 * KilledEnemy); }

  bool operator==(const SnakeScore&) const = default;
};

// The running tally of one snake.
struct SnakeScoreStats : SnakeScore {
  void Started(std::string playerName, int startLength, bool isMainPlayer) {
    static_cast<SnakeScore&>(*this) = {
        .PlayerName = std::move(playerName), .IsMainPlayer = isMainPlayer, .Length = startLength};
  }

  void UpdateLength(int length) {
    if (length > Score) Score = length;
    Length = length;
    OnScoreUpdated.Raise();
  }

  void MassEaten(int count) { EatenMass += count; }
  void EnemyKilled(int count) { KilledEnemy += count; }
  void AddSurvivalTime(float time) { SurvivalTime += time; }

  void Died() {
    ++DeathCount;
    EarnedXp = CalculateEarnedXp();
  }

  void Destroyed() { OnScoreUpdated.Clear(); }

  // On every change of length.
  engine::Event<> OnScoreUpdated;
};

}  // namespace voravelle
