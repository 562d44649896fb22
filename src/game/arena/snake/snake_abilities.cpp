// A snake's claws, dash and boosters.
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/arena/snake/snake.h"
#include "game/collision/collision_system.h"
#include "game/progress/analytics_helper.h"
#include "game/progress/player_data.h"

namespace voravelle {

using namespace engine;

namespace {

constexpr float ClawReach = 4;

constexpr int MinBodyPartsToDash = 5;
constexpr int EnemyTailLossPercent = 20;
// A dash loses a twentieth of its speed fifty times a second.
constexpr float DashDecay = 0.95f;
constexpr float DashDecaysPerSecond = 50;
// Below this speed scale, a dash has only so many seconds left.
constexpr float NearEndOfDashSpeedScale = 12;
constexpr float NearEndOfDashDuration = 0.25f;

// An unset start time means nothing is running, so it does not count as run out.
bool HasRunOut(const std::optional<double>& startTime, float duration) {
  return startTime && Time::GameTime() - *startTime >= duration;
}

}  // namespace

void Snake::ClawUpdate() {
  // A hit could not restart claws that are snapping, so the ray is spared then.
  if (_clawAnimation.IsPlaying()) return _clawAnimation.Update();
  const Vector2 head = Position();
  if (CollisionSystem::Raycast(head, head + _direction * ClawReach, _headPart->Collider().Layer())) {
    PlayClawAnimation();
  }
}

// The main player pays for a dash with its tail part, an enemy only on a draw below
// EnemyTailLossPercent. The part goes through GetEatenFromBodyPart, so the length score falls with
// it. With 5 parts the tail has index 4, and a minBodyCount above 4 would make that cut deadly.
void Snake::DashForward() {
  if (_isDashActive || !IsAlive() || BodyPartCount() < MinBodyPartsToDash) return;
  _dashStartTime = Time::GameTime();
  _isNearEndOfDash = false;
  _speedScale = dashInitialSpeedScale;
  _isDashActive = true;
  if (_isMainPlayer || Random::Range(0, 100) < EnemyTailLossPercent) GetEatenFromBodyPart(*_bodyParts.back());
  if (_isMainPlayer) AnalyticsHelper::LogGenericEvent("AttackButtonClicked");
}

void Snake::DashUpdate() {
  if (!_isDashActive) return;
  const auto elapsed = static_cast<float>(Time::GameTime() - _dashStartTime);
  // Whole steps keep the decay independent of the frame rate: after 0.11 s, 5.5 rounds down to 5
  // steps, which leaves about 77% of the initial scale. The lower limit of 1 is the scale outside
  // a dash.
  _speedScale =
      std::max(dashInitialSpeedScale * std::pow(DashDecay, std::floor(elapsed * DashDecaysPerSecond)), 1.0f);
  _dashExtraBodyPartDistanceFactor =
      _world->settings.dashExtraBodyDistanceCurve.Evaluate(Clamp01(elapsed / dashDuration));
  if (!_isNearEndOfDash && _speedScale < NearEndOfDashSpeedScale) {
    _isNearEndOfDash = true;
    // Shifts the start so that NearEndOfDashDuration remains: with a dashDuration of 2, the next
    // update counts on from 1.75 s, and the decay and the distance curve jump there too. Without
    // the flag this would repeat at each update and the dash would not end.
    _dashStartTime = Time::GameTime() - dashDuration + NearEndOfDashDuration;
  }
  if (elapsed >= dashDuration) {
    _dashExtraBodyPartDistanceFactor = 0;
    _isNearEndOfDash = false;
    _speedScale = 1;
    _isDashActive = false;
  }
}

void Snake::StartGhostBooster() {
  const int owned = PlayerData::OwnedGhostBoosterCount();
  if (!_isInitialized || IsGhostBoosterActive() || owned <= 0) return;
  PlayerData::SetOwnedGhostBoosterCount(owned - 1);
  _ghostBoosterStartTime = Time::GameTime();
  SetSnakeAlpha(_world->settings.ghostBoosterAlpha);
  AnalyticsHelper::LogGenericEvent("GhostBoosterUse");
}

// Changes nothing at once: AddLengthScore doubles its gains while the booster is active.
void Snake::StartDoubleGrowBooster() {
  const int owned = PlayerData::OwnedDoubleGrowBoosterCount();
  if (!_isInitialized || IsDoubleGrowBoosterActive() || owned <= 0) return;
  PlayerData::SetOwnedDoubleGrowBoosterCount(owned - 1);
  _doubleGrowBoosterStartTime = Time::GameTime();
  AnalyticsHelper::LogGenericEvent("DoubleGrowBoosterUse");
}

void Snake::BoosterUpdate() {
  if (HasRunOut(_ghostBoosterStartTime, _world->settings.ghostBoosterDuration)) {
    // Clearing the start time lets a new booster start and keeps the alpha from being reset again
    // at each update.
    _ghostBoosterStartTime.reset();
    SetSnakeAlpha(1);
  }
  if (HasRunOut(_doubleGrowBoosterStartTime, _world->settings.doubleGrowBoosterDuration)) {
    _doubleGrowBoosterStartTime.reset();
  }
}

}  // namespace voravelle
