/*
 * Links the eggs of a level through one shared observable, from Awake to OnDestroy, so that eating
 * one hides them all.
 */
#include "game/arena/level/audio_rewarded_egg.h"

#include "engine/scene/scene_object.h"

namespace voravelle {

void AudioRewardedEggObservable::Inactivate() const {
  // The eaten egg is in this list too, which is how it hides itself.
  for (IObserver* observer : _observers) observer->Inactivate();
}

void AudioRewardedEgg::Awake() {
  Egg::Awake();
  _observable.Attach(*this);
}

void AudioRewardedEgg::OnDestroy() {
  _observable.Detach(*this);
  Egg::OnDestroy();
}

void AudioRewardedEgg::GetEaten() {
  Burst();
  _observable.Inactivate();
  _observable.OnEggEaten.Raise();
}

void AudioRewardedEgg::SetShown(bool shown) {
  Collider().SetEnabled(shown);
  Object().SetActive(shown);
}

}  // namespace voravelle
