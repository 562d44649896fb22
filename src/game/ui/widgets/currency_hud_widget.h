// The menu's coin display. An addition sends all its particles flying, and the number counts up as they land.
// It runs on game time. Main thread only.
#pragma once

#include <deque>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/namespaces.h"
#include "widgets/currency/homing_particle.h"

namespace voravelle {

using CurrencyHudParticle = widgets::HomingParticle;

class CurrencyHudWidget final : public engine::UiComponent {
 public:
  engine::Button* button = nullptr;
  engine::Image* currencyIconImage = nullptr;
  engine::Text* currencyAmountText = nullptr;
  engine::SceneObject* plusIcon = nullptr;
  // The particles fly to its origin.
  engine::CanvasGroup* particleContainer = nullptr;
  int maxParticleCount = 20;
  float particleScale = 0.5f;
  float particleBurstStartSpeed = 1000;
  float particleBurstBrakeLerp = 3;
  float particleBurstDuration = 1;
  float particleMoveAcceleration = 25;
  float maxParticleSpeed = 2000;
  float iconPopSpeed = 10;
  float iconPopScale = 1.3f;
  float textIncreaseDuration = 0.5f;

  engine::Event<> OnCurrencyParticleMovementFinished;
  // No particle is flying any more; the number may still be counting.
  engine::Event<> OnCurrencyAddAnimationFinished;

  // What it will show after all animations.
  int CurrencyAmount() const { return _currencyAmount; }
  bool IsAnimating() const { return _currencyAddAnimationActive; }
  // Refused, with an error, while it is animating.
  void SetCurrencyAmount(int amount);
  // An earlier addition jumps to its end.
  void AddCurrencyWithAnimation(int amount, engine::Vector2 screenPosition);
  void CurrencyAddAnimationFinish();
  void SetInteractable(bool interactable);

 private:
  void Awake() override;
  void Update() override;

  void HandleArrival();
  int LandedCount() const;
  void ShowAmount(double amount);

  int _currencyAmount = 0;
  std::deque<CurrencyHudParticle> _currencyAddAnimationParticlePool;
  bool _currencyAddAnimationActive = false;
  int _currencyAmountBeforeAnimation = 0;
  float _currencyIconAnimationFactor = 0;
  // Coins, and coins a second. The value keeps its fraction, so that a slow count gets there too.
  double _currencyAmountTextTarget = 0;
  double _currencyAmountTextIncrease = 0;
  double _currencyAmountTextValue = 0;
};

}  // namespace voravelle
