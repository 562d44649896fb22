// What the stand-ins show in place of ads. Each view is on the system layer for as long as it exists, or
// until the runtime ends. Main thread only.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace vantorel::engine {
class Button;
class Image;
class Text;
}  // namespace vantorel::engine

namespace vantorel::desktop {

class AdView {
 public:
  AdView(const AdView&) = delete;
  AdView& operator=(const AdView&) = delete;

 protected:
  AdView(std::string name, int sortingOrder);
  ~AdView();

  engine::SceneObject& Canvas() const { return *_canvas; }

 private:
  engine::Handle<engine::SceneObject> _canvas;
};

// Counts the real time in which an ad is running.
class AdProgress {
 public:
  explicit AdProgress(float seconds) : _length(seconds) {}

  // By this frame's time.
  void Advance();
  bool IsOver() const { return _elapsed >= _length; }
  float Share() const { return IsOver() ? 1 : _elapsed / _length; }
  float SecondsLeft() const { return IsOver() ? 0 : _length - _elapsed; }

 private:
  float _length;
  float _elapsed = 0;
};

// The full-screen card. Its button is "PlaceholderAd/closeButton".
class PlaceholderAd final : public AdView {
 public:
  explicit PlaceholderAd(bool isRewarded);

  // For a rewarded ad, which can be closed only once its time is over.
  void ShowProgress(const AdProgress& progress);
  bool IsCloseRequested() const { return _isCloseRequested; }

 private:
  engine::Button* _closeButton;
  engine::Text* _status;
  engine::Image* _bar = nullptr;
  bool _isCloseRequested = false;
};

// A strip of the standard banner's size. The pointer passes through it.
class PlaceholderBanner final : public AdView {
 public:
  explicit PlaceholderBanner(bool isAtTop);
};

// An audio ad's icon or banner, with its progress. The pointer passes through it.
class AudioAdView final : public AdView {
 public:
  enum class Shape { None, Icon, Banner };

  // Clear of the game's controls. In shares of the screen, from its lower-left corner.
  static constexpr engine::Vector2 UsualIconPlace{0.02f, 0.62f};

  explicit AudioAdView(Shape shape, engine::Vector2 iconPlace = UsualIconPlace);

  void ShowProgress(const AdProgress& progress);
  void SetBarColor(engine::Color color);

 private:
  engine::Image* _bar = nullptr;
};

}  // namespace vantorel::desktop
