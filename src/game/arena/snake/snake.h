// A snake: a head that is steered, and a body that follows its path. Eating happens in SnakeHeadPart.
// All times are game time. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/arena/snake/claw_animation.h"
#include "game/arena/snake/snake_body_part.h"
#include "game/arena/snake/snake_head_part.h"
#include "game/arena/snake/snake_path.h"
#include "game/arena/snake/snake_score_stats.h"
#include "game/arena/snake/snake_world.h"
#include "game/settings/skin_settings.h"

namespace voravelle {

class Snake : public engine::Component {
 public:
  static constexpr int EnemyBaseSortingOrder = 16000;
  static constexpr int MainPlayerBaseSortingOrder = 31000;
  // The distance from one part to the next, in widths of the part, and what a dash adds to it at most.
  static constexpr float BodyPartDistanceRatio = 0.53f;
  static constexpr float DashExtraBodyPartDistanceRatio = 0.05f;

  static constexpr int CalculateBodyPartCount(int lengthScore) { return lengthScore / 10; }
  static constexpr int CalculateLengthScore(int bodyPartCount) { return bodyPartCount * 10; }

  // World units a second, before the share that grows with the snake's size.
  float speed = 5;
  float turnSpeed = 10;
  float dashInitialSpeedScale = 35;
  float dashDuration = 1.4f;
  // The head is on a child of the snake's object, the claws on children of the head.
  engine::SpriteRenderer* headSpriteRenderer = nullptr;
  engine::SpriteRenderer* clawLeftSpriteRenderer = nullptr;
  engine::SpriteRenderer* clawRightSpriteRenderer = nullptr;

  engine::Event<Snake&> OnDeath;

  // Brings the snake to life where its object stands. Index 0 makes it the main player's.
  void Initialize(const SnakeWorld& world, std::string_view playerName, int snakeIndex,
                  const SkinSet& skinSet, int startLengthScore, const engine::Bounds& levelBounds);
  // Starts a life with a new body and a random direction; the initial one also starts the statistics.
  void Revive(engine::Vector2 position, int startLengthScore, bool isInitial);
  // Leaves the body behind as food. Does nothing to a dead snake.
  void Die();
  // Takes the snake out of play for good. Its object is the caller's to destroy.
  void Destroy();

  // The longer the target direction, the faster the turn.
  void SetDirection(engine::Vector2 newDirection, bool instant);
  void SetTargetDirection(engine::Vector2 direction) { _targetDirection = direction; }
  void SetSnakeIndex(int index);

  // A computer snake grows by half as much again, and the double-grow booster doubles that.
  void AddLengthScore(int lengthScore);
  void AddBodyParts(int newBodyPartCount);
  // The part and all behind it break away; too near the head, the cut is fatal.
  void GetEatenFromBodyPart(const SnakeBodyPart& bodyPart);

  // Each is ignored while it is under way, or when the snake has no tail or the player no booster to spend.
  void DashForward();
  void StartGhostBooster();
  void StartDoubleGrowBooster();

  void PlayClawAnimation() { _clawAnimation.Play(); }
  void SetSnakeAlpha(float alpha);

  // From Initialize to Destroy.
  bool IsInitialized() const { return _isInitialized; }
  bool IsDead() const { return _isDead; }
  // In upper case.
  const std::string& PlayerName() const { return _playerName; }
  int SnakeIndex() const { return _snakeIndex; }
  bool IsMainPlayer() const { return _isMainPlayer; }
  // The snake's mass; a dead snake keeps its last.
  int LengthScore() const { return _lengthScore; }
  // The head's scale, which decides who eats whom.
  float BodySize() const { return _bodySize; }
  engine::Vector2 Position() const;
  engine::Vector2 Direction() const { return _direction; }
  engine::Vector2 TargetDirection() const { return _targetDirection; }
  // 1 outside a dash.
  float SpeedScale() const { return _speedScale; }
  bool IsDashActive() const { return _isDashActive; }
  bool IsGhostBoosterActive() const { return _ghostBoosterStartTime.has_value(); }
  bool IsDoubleGrowBoosterActive() const { return _doubleGrowBoosterStartTime.has_value(); }

  const SnakeWorld& World() const { return *_world; }
  const SkinSet& GetSkinSet() const { return _skinSet; }
  const SnakePath& Path() const { return _path; }
  const SnakeHeadPart& HeadPart() const { return *_headPart; }
  // From right behind the head to the tail.
  const std::vector<SnakeBodyPart*>& BodyParts() const { return _bodyParts; }
  SnakeScoreStats& ScoreStats() { return _scoreStats; }
  const SnakeScoreStats& ScoreStats() const { return _scoreStats; }

 private:
  void Update() override;
  void OnDestroy() override { Destroy(); }

  bool IsAlive() const { return _isInitialized && !_isDead; }
  int BodyPartCount() const { return static_cast<int>(_bodyParts.size()); }
  void TesterKeysUpdate();

  // snake_body.cpp
  void MovementUpdate();
  void LayOutBody();
  float CalculateBodyPartScale(int index) const;
  float CalculateBodyPartSpacing(const SnakeBodyPart& part) const;
  float CalculateSnakeRealLength() const;
  int CalculateBaseSortingOrder() const;
  void UpdateSpriteSortingOrders();
  void SnakeBodyPartCountChange();
  void SnakeLengthScoreChanged();
  void BreakAwayFrom(int index);
  void DestroyBodyParts();

  // snake_abilities.cpp
  void ClawUpdate();
  void DashUpdate();
  void BoosterUpdate();

  const SnakeWorld* _world = nullptr;
  engine::Bounds _levelBounds;
  bool _isInitialized = false;
  bool _isDead = false;
  bool _isMainPlayer = false;
  int _snakeIndex = 0;
  int _lengthScore = 0;
  float _bodySize = 1;
  engine::Vector2 _direction{};
  engine::Vector2 _targetDirection{};

  float _speedScale = 1;
  bool _isDashActive = false;
  bool _isNearEndOfDash = false;
  float _dashExtraBodyPartDistanceFactor = 0;
  double _dashStartTime = 0;
  // Empty while the booster is not active.
  std::optional<double> _ghostBoosterStartTime;
  std::optional<double> _doubleGrowBoosterStartTime;
  ClawAnimation _clawAnimation;

  SnakePath _path;
  std::optional<SnakeHeadPart> _headPart;
  // On children of the snake's object.
  std::vector<SnakeBodyPart*> _bodyParts;
  SnakeScoreStats _scoreStats;
  SkinSet _skinSet;
  std::string _playerName;
};

}  // namespace voravelle
