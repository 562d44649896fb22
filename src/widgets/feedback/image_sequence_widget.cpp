/*
 * Each late update maps the played time to a frame, shows it, and then advances the time, wrapped
 * to one loop. Advancing last lets the first sprite show after Play.
 */
#include "widgets/feedback/image_sequence_widget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace vantorel::widgets {

using namespace engine;

void ImageSequenceWidget::Play() {
  _totalPlayedTime = 0;
  // No frame has this index, so the next late update sets a sprite.
  _currentSpriteIndex = -1;
  _isPlaying = true;
}

void ImageSequenceWidget::Awake() { _image = Object().GetComponent<Image>(); }

void ImageSequenceWidget::OnEnable() {
  if (playOnEnable) Play();
}

void ImageSequenceWidget::LateUpdate() {
  if (!_isPlaying || spriteSet.empty() || framesPerSecond <= 0) return;
  const int count = static_cast<int>(spriteSet.size());
  // At 10 frames a second, 0.25 s gives index 2. The clamp catches a time rounded up to the loop's
  // full length.
  const int index = std::clamp(FloorToInt(_totalPlayedTime * framesPerSecond), 0, count - 1);
  // The image is touched only when the frame changes.
  if (std::exchange(_currentSpriteIndex, index) != index) _image->SetSprite(spriteSet[index]);
  const double loop = static_cast<double>(count) / framesPerSecond;
  _totalPlayedTime = std::fmod(_totalPlayedTime + Time::UnscaledDeltaTime() * sequenceTimeScale, loop);
  // A negative scale plays it backwards.
  if (_totalPlayedTime < 0) _totalPlayedTime += loop;
}

}  // namespace vantorel::widgets
