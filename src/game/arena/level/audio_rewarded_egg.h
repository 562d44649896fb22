// The eggs that play a rewarded audio ad when the player eats one. They are never used up: they hide and
// come back, all together.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "game/arena/level/egg.h"

namespace voravelle {

class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void Inactivate() = 0;
};

// What the audio-rewarded eggs of one level share.
class AudioRewardedEggObservable {
 public:
  // After the eggs have hidden. Whoever can reach the audio ads plays one.
  engine::Event<> OnEggEaten;

  void Attach(IObserver& observer) { _observers.push_back(&observer); }
  void Detach(IObserver& observer) { std::erase(_observers, &observer); }
  void Inactivate() const;

 private:
  std::vector<IObserver*> _observers;
};

class AudioRewardedEgg final : public Egg, public IObserver {
 public:
  // The observable must outlive the egg's OnDestroy.
  AudioRewardedEgg(int colliderLayer, AudioRewardedEggObservable& observable)
      : Egg(colliderLayer), _observable(observable) {}

  void GetEaten() override;
  // A hidden egg cannot be eaten.
  void Inactivate() override { SetShown(false); }
  void Activate() { SetShown(true); }

 private:
  void Awake() override;
  void OnDestroy() override;

  void SetShown(bool shown);

  AudioRewardedEggObservable& _observable;
};

}  // namespace voravelle
