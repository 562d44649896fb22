// A snake's life: set-up, frame, death. Its body is in snake_body.cpp, its dash and boosters in
// snake_abilities.cpp.
#include "game/arena/snake/snake.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/input.h"
#include "engine/scene/transform.h"
#include "game/arena/collision_layers.h"
#include "game/progress/utilities.h"

namespace voravelle {

using namespace engine;

void Snake::Initialize(const SnakeWorld& world, std::string_view playerName, int snakeIndex,
                       const SkinSet& skinSet, int startLengthScore, const Bounds& levelBounds) {
  // Set before the call to Revive, which returns at once for a snake that is not initialized.
  _isInitialized = true;
  _world = &world;
  _playerName = ToUpper(playerName);
  _snakeIndex = snakeIndex;
  _skinSet = skinSet;
  _isMainPlayer = snakeIndex == 0;
  _levelBounds = levelBounds;
  _headPart.emplace(*this, SnakeCollisionLayer(snakeIndex));
  _clawAnimation =
      ClawAnimation(clawLeftSpriteRenderer->GetTransform(), clawRightSpriteRenderer->GetTransform());
  Revive(Position(), startLengthScore, true);
}

// Serves the first life and later ones alike. The score, direction and parts must be in place
// before the path starts at the new position and MovementUpdate runs.
void Snake::Revive(Vector2 position, int startLengthScore, bool isInitial) {
  if (!_isInitialized) return;
  DestroyBodyParts();
  _isDead = false;
  _headPart->SetEnabled(true);
  GetTransform().SetPosition(position);
  _lengthScore = startLengthScore;
  SnakeLengthScoreChanged();
  SetDirection(Utilities::GetRandomDirection2D(), true);
  // Whole parts only: a score of 57 gives 5.
  AddBodyParts(CalculateBodyPartCount(startLengthScore));
  _path.Initialize(position);
  MovementUpdate();
  // Only now do the parts have their sizes. Without this, the end of a big snake would lie in one heap.
  _path.SetMaxPathLength(CalculateSnakeRealLength());
  if (isInitial) _scoreStats.Started(_playerName, startLengthScore, _isMainPlayer);
}

void Snake::Die() {
  if (!IsAlive()) return;
  _clawAnimation.Stop();
  _headPart->SetEnabled(false);
  // Index 0 is the part right behind the head, so the whole body breaks away.
  BreakAwayFrom(0);
  _scoreStats.Died();
  _isDead = true;
  // Raised last, when IsDead already holds. A handler may therefore call Revive, as nothing after
  // it in Die would undo the new life.
  OnDeath.Raise(*this);
}

void Snake::Destroy() {
  // Makes a second call harmless, which happens when the owner calls Destroy and OnDestroy
  // follows. It also protects a snake that was never initialized and so has no head part.
  if (!std::exchange(_isInitialized, false)) return;
  _clawAnimation.Stop();
  _headPart->Destroy();
  DestroyBodyParts();
  _scoreStats.Destroyed();
}

Vector2 Snake::Position() const { return GetTransform().Position(); }

void Snake::SetDirection(Vector2 newDirection, bool instant) {
  _targetDirection = newDirection;
  if (instant) _direction = newDirection;
}

void Snake::SetSnakeIndex(int index) {
  // The exchange stores the new index and returns the old one; if they are equal, nothing needs
  // redoing. The role of main player stays as Initialize set it.
  if (std::exchange(_snakeIndex, index) == index) return;
  UpdateSpriteSortingOrders();
  // Head and parts must move to the new layer together, or the snake could touch itself: index 3
  // puts them all on 103.
  _headPart->Collider().SetLayer(SnakeCollisionLayer(index));
  for (SnakeBodyPart* part : _bodyParts) part->Collider().SetLayer(SnakeCollisionLayer(index));
}

void Snake::Update() {
  if (!IsAlive()) return;
  ClawUpdate();
  DashUpdate();
  BoosterUpdate();
  MovementUpdate();
  if (!_world->isSafeMode) _scoreStats.AddSurvivalTime(Time::DeltaTime());
  if (_isMainPlayer) TesterKeysUpdate();
}

void Snake::TesterKeysUpdate() {
  if (Keyboard::WasPressed(Key::J)) {
    // The statistics are fed before Die, so that they are in place when it calls Died and the
    // OnDeath handlers run.
    _scoreStats.MassEaten(2000);
    _scoreStats.EnemyKilled(200);
    Die();
  }
  // If J was pressed in the same frame, this finds a dead snake and does nothing, unless a handler
  // has revived it.
  if (Keyboard::WasPressed(Key::K)) Die();
}

}  // namespace voravelle
