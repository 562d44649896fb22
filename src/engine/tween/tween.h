// Animations, described as values and then played. Main thread only.
//
//   _pulse = Tween::Sequence()
//                .AppendInterval(2)
//                .Append(Tween::Scale(button, 1.12f, 0.7f).SetEase(Ease::OutBack))
//                .Append(Tween::Scale(button, 1, 0.5f))
//                .SetLoops(Tween::Forever)
//                .Play(*this);
//
// A step starts from the value that it finds when it first begins, and every later loop starts from that
// same value. A step whose target has been destroyed does nothing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

namespace vantorel::engine {

enum class LoopType { Restart, BackAndForth };

struct PlayingTween;

// Refers to a playing tween without owning it.
class TweenHandle {
 public:
  // False once it has completed, been killed or lost its owner.
  bool IsPlaying() const;
  // Stops it where it is; no further callback is called.
  void Kill() const;

 private:
  friend class Tween;
  std::weak_ptr<PlayingTween> _playing;
};

class [[nodiscard]] Tween {
 public:
  static constexpr int Forever = -1;

  // Any value that can be interpolated. `get` and `set` may only use what lives as long as the owner.
  template <class T, class Get, class Set>
  static Tween Value(Get get, Set set, T to, float seconds) {
    return Tween(seconds, [get, set, to, from = T{}](float share, bool first) mutable {
      if (first) from = get();
      set(share == 1 ? to : LerpUnclamped(from, to, share));
    });
  }

  // A property of a component, by its accessors.
  template <class Target, class Get, class Set, class T>
  static Tween Property(Target& target, Get get, Set set, T to, float seconds) {
    const Handle<Target> handle(target);
    return Value([handle, get] { return handle ? std::invoke(get, *handle) : T{}; },
                 [handle, set](T value) {
                   if (handle) std::invoke(set, *handle, value);
                 },
                 to, seconds);
  }

  // These three change the local place. An angle is in degrees, and is reached without wrapping round.
  static Tween Move(Transform& transform, Vector2 to, float seconds);
  static Tween Rotate(Transform& transform, float to, float seconds);
  static Tween Scale(Transform& transform, Vector2 to, float seconds);
  static Tween Scale(Transform& transform, float to, float seconds) {
    return Scale(transform, {to, to}, seconds);
  }

  // For any component with Alpha() and SetAlpha().
  template <class Target>
  static Tween Fade(Target& target, float to, float seconds) {
    return Property(target, &Target::Alpha, &Target::SetAlpha, to, seconds);
  }

  // An empty sequence, to which these four add.
  static Tween Sequence() { return Tween(0, nullptr); }
  // After everything so far. The step must not loop for ever.
  Tween& Append(Tween step);
  // Starting together with what was appended last.
  Tween& Join(Tween step);
  Tween& AppendInterval(float seconds);
  Tween& AppendCallback(std::function<void()> callback);

  // For a single step; OutQuad unless set.
  Tween& SetEase(Ease ease);
  // Going back and forth, each way counts as one loop.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // Runs on real time instead of game time, as everything on the system layer must.
  Tween& SetUnscaled();
  Tween& OnComplete(std::function<void()> callback);

  // Plays a copy, from the next frame on, until it ends or `owner` is destroyed. Neither disabling nor
  // deactivating the owner stops it.
  TweenHandle Play(const Component& owner) const;

 private:
  friend struct PlayingTween;
  using Apply = std::function<void(float share, bool first)>;

  static constexpr double NotBegun = -1;

  Tween(float seconds, Apply apply);

  Tween& Insert(double start, Tween step);
  double TotalDuration() const;
  // Goes to `time`, in either direction; a negative time undoes the tween. Gives up once `killed` is set.
  void Seek(double time, const bool& killed);
  void SeekInLoop(double time, const bool& killed);

  double _duration;
  Apply _apply;
  std::vector<Tween> _steps;
  // Within the sequence that holds this tween.
  double _start = 0;
  Ease _ease = Ease::OutQuad;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  bool _unscaled = false;
  std::function<void()> _onComplete;

  bool _hasApplied = false;
  double _time = NotBegun;
  double _timeInLoop = NotBegun;
  int64_t _loop = 0;
};

}  // namespace vantorel::engine
