/*
 * Turns contacts of a snake's head into bites, growth and kills. OnCollision filters out contacts
 * that must have no effect, and Bite finds out what was touched and applies the result. Food adds
 * to the snake's length and score tally, while a beaten head kills its snake. The remaining
 * methods keep the renderers and the collider in step with the snake. Destroy clears the pointer
 * to the snake, so no contact may be handled after it.
 */
#include "game/arena/snake/snake_head_part.h"

#include "engine/scene/scene_object.h"
#include "game/arena/level/audio_rewarded_egg.h"
#include "game/arena/snake/snake.h"
#include "game/arena/sprite_collider.h"

namespace voravelle {

using namespace engine;

namespace {

constexpr int EggLengthScore = 3;
constexpr int BodyPartLengthScore = 4;

// Compares the exact class, so a listener of a class derived from T gives null and cannot be taken
// for a plain T.
template <class T>
T* AsExactly(ICollisionListener& listener) {
  return typeid(listener) == typeid(T) ? static_cast<T*>(&listener) : nullptr;
}

}  // namespace

SnakeHeadPart::SnakeHeadPart(Snake& snake, int colliderLayer)
    : _snake(&snake),
      _head(*snake.headSpriteRenderer),
      _clawLeft(*snake.clawLeftSpriteRenderer),
      _clawRight(*snake.clawRightSpriteRenderer) {
  _head.sprite = snake.GetSkinSet().headSprite;
  _clawLeft.sprite = _clawRight.sprite = snake.GetSkinSet().clawSprite;
  // Comes after the sprites are set, because the radius is measured from what the head draws.
  _collider = CreateColliderAround(_head, false, *this, colliderLayer);
}

bool SnakeHeadPart::IsMainPlayer() const { return _snake && _snake->IsMainPlayer(); }

float SnakeHeadPart::Scale() const { return _head.GetTransform().LocalScale().x; }

void SnakeHeadPart::SetEnabled(bool enabled) {
  _collider->SetEnabled(enabled);
  _head.Object().SetActive(enabled);
}

void SnakeHeadPart::SetSortingOrder(int order) {
  _head.sortingOrder = order;
  _clawLeft.sortingOrder = _clawRight.sortingOrder = order - 1;
}

void SnakeHeadPart::SetAlpha(float alpha) {
  _head.color = _clawLeft.color = _clawRight.color = Color::White().WithAlpha(alpha);
}

void SnakeHeadPart::UpdateTransform(Vector2 position, float angle, float scale) {
  _collider->SetPosition(position);
  _head.GetTransform().SetLocalRotation(angle);
  _head.GetTransform().SetLocalScale(scale);
}

void SnakeHeadPart::Destroy() {
  _snake = nullptr;
  _collider->Destroy();
  _head.Object().Destroy();
}

void SnakeHeadPart::OnCollision(CustomCollider& /*main*/, CustomCollider& other) {
  // A head that is killed during its own contact check still hears the rest of it.
  if (_snake->IsDead() || _snake->World().isSafeMode || !other.CollisionListener()) return;
  if (Bite(*other.CollisionListener())) _snake->PlayClawAnimation();
}

// The first matching case decides, and a prey that fails its conditions falls through to false, so
// the claws stay still. A rewarded egg adds no length here, and neither does a kill.
bool SnakeHeadPart::Bite(ICollisionListener& prey) {
  if (auto* egg = AsExactly<Egg>(prey)) {
    egg->GetEaten();
    Swallow(EggLengthScore);
    return true;
  }
  if (auto* egg = AsExactly<AudioRewardedEgg>(prey); egg && IsMainPlayer()) {
    egg->GetEaten();
    return true;
  }
  // A loose part has no snake, so only its size counts. The part is destroyed by GetEaten, and
  // nothing may use it afterwards.
  if (auto* part = AsExactly<SnakeBodyPart>(prey); part && Outgrows(part->Scale(), part->GetSnake())) {
    part->GetEaten();
    Swallow(BodyPartLengthScore);
    return true;
  }
  if (auto* head = AsExactly<SnakeHeadPart>(prey); head && Outgrows(head->Scale(), head->_snake)) {
    // Since the contact was found, either snake may have died, and even been revived somewhere else.
    if (head->_snake->IsDead() || !CircleCircleCollisionTest(*_collider, *head->_collider)) return false;
    head->_snake->Die();
    _snake->ScoreStats().EnemyKilled(1);
    return true;
  }
  return false;
}

// The comparison is strict: of two heads at scale 1.2 neither can bite the other. A ghost's parts
// and head are spared whatever their size.
bool SnakeHeadPart::Outgrows(float scale, const Snake* owner) const {
  return Scale() > scale && !(owner && owner->IsGhostBoosterActive());
}

// The mass tally rises by one for each thing eaten, however much length it gives.
void SnakeHeadPart::Swallow(int lengthScore) {
  _snake->AddLengthScore(lengthScore);
  _snake->ScoreStats().MassEaten(1);
}

}  // namespace voravelle
