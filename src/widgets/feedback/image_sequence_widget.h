// A flip-book: the image on its object cycles through the sprites at a frame rate, on real time, so that it
// goes on while the game is paused. Main thread only.
#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace vantorel::widgets {

class ImageSequenceWidget final : public engine::UiComponent {
 public:
  // Not empty.
  std::vector<const engine::Sprite*> spriteSet;
  bool playOnEnable = true;
  int framesPerSecond = 10;
  // A speed factor.
  float sequenceTimeScale = 1;

  bool IsPlaying() const { return _isPlaying; }
  // From the first sprite, which shows in the next late update.
  void Play();
  // Keeps the sprite that shows now.
  void Stop() { _isPlaying = false; }

 private:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  engine::Image* _image = nullptr;
  bool _isPlaying = false;
  double _totalPlayedTime = 0;
  int _currentSpriteIndex = -1;
};

}  // namespace vantorel::widgets
