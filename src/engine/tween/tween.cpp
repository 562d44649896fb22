/*
 * Plays tweens as a tree of steps under one clock. Play hands a copy to the TweenPlayer of the
 * owner's scene, which advances it at each update; Seek turns the elapsed time into a loop and an
 * offset, and SeekInLoop passes that to the setter or down to the steps, each on the sequence's
 * time less its own start. `killed` travels down by reference, so a callback that kills the tween
 * also stops the rest of the seek under way.
 */
#include "engine/tween/tween.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace vantorel::engine {

struct PlayingTween {
  bool IsPlaying() const { return !killed && !completed && owner; }

  void Advance() {
    // The frame in which it was played does not count, so its delta is not added.
    if (!IsPlaying() || startedAt == Time::UnscaledTime()) return;
    elapsed += tween._unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Durations are floats: without the allowance, 0.1 s would take a frame longer than 6 frames.
    completed = elapsed + 1e-7 >= tween.TotalDuration();
    // `completed` is set before the seek, so callbacks run by this last one already see
    // IsPlaying() as false. Seeking to the exact total makes the end values land.
    tween.Seek(completed ? tween.TotalDuration() : elapsed, killed);
  }

  Tween tween;
  Handle<const Component> owner;
  double startedAt = Time::UnscaledTime();
  double elapsed = 0;
  bool killed = false;
  bool completed = false;
};

namespace {

class TweenPlayer final : public SceneService {
 public:
  void Add(std::shared_ptr<PlayingTween> tween) { _tweens.push_back(std::move(tween)); }

  void Update() override {
    // A callback may play further tweens; they are left for the next frame.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
      try {
        // Reached by index, since a callback that plays a tween may make the vector reallocate.
        // The PlayingTween itself stays put behind its pointer.
        _tweens[i]->Advance();
      } catch (...) {
        LogCurrentException("a tween");
        // Ends only the tween that threw; the others still advance in this frame.
        _tweens[i]->killed = true;
      }
    }
    // Dropping the player's pointer is what lets the handles expire.
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsPlaying(); });
  }

 private:
  std::vector<std::shared_ptr<PlayingTween>> _tweens;
};

template <class T>
Tween TweenTransform(Transform& transform, T (Transform::*get)() const, void (Transform::*set)(T), T to,
                     float seconds) {
  return Tween::Property(
      transform.Object(), [get](SceneObject& object) { return (object.GetTransform().*get)(); },
      [set](SceneObject& object, T value) { (object.GetTransform().*set)(value); }, to, seconds);
}

}  // namespace

bool TweenHandle::IsPlaying() const {
  const auto playing = _playing.lock();
  return playing && playing->IsPlaying();
}

void TweenHandle::Kill() const {
  if (const auto playing = _playing.lock()) playing->killed = true;
}

// A negative or NaN length becomes 0.
Tween::Tween(float seconds, Apply apply) : _duration(seconds > 0 ? seconds : 0), _apply(std::move(apply)) {}

Tween Tween::Move(Transform& transform, Vector2 to, float seconds) {
  return TweenTransform(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Tween::Rotate(Transform& transform, float to, float seconds) {
  return TweenTransform(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, to, seconds);
}

Tween Tween::Scale(Transform& transform, Vector2 to, float seconds) {
  return TweenTransform<Vector2>(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween& Tween::Append(Tween step) { return Insert(_duration, std::move(step)); }

// After steps of 2 s and 1 s have been appended, the last starts at 2, and so does the joined one.
// Joining again uses that same start.
Tween& Tween::Join(Tween step) { return Insert(_steps.empty() ? 0 : _steps.back()._start, std::move(step)); }

// The duration is the latest end of any step, counting all loops: a 0.5 s step with 3 loops
// inserted at 2 makes it at least 3.5.
Tween& Tween::Insert(double start, Tween step) {
  if (_apply || step._loops == Forever)
    throw std::logic_error("Only a sequence holds steps, and they must end.");
  step._start = start;
  _duration = std::max(_duration, step._start + step.TotalDuration());
  _steps.push_back(std::move(step));
  return *this;
}

Tween& Tween::AppendInterval(float seconds) { return Append(Tween(seconds, nullptr)); }

// An empty sequence is at its end as soon as it begins, so its completion fires when time reaches
// its start. Passing it backwards only resets it.
Tween& Tween::AppendCallback(std::function<void()> callback) {
  return Append(Sequence().OnComplete(std::move(callback)));
}

Tween& Tween::SetEase(Ease ease) {
  _ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  // Any negative count means Forever, and 0 means once.
  _loops = count < 0 ? Forever : std::max(count, 1);
  _loopType = type;
  return *this;
}

Tween& Tween::SetUnscaled() {
  _unscaled = true;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  _onComplete = std::move(callback);
  return *this;
}

TweenHandle Tween::Play(const Component& owner) const {
  const auto playing = std::make_shared<PlayingTween>(PlayingTween{*this, owner});
  owner.GetScene().Service<TweenPlayer>().Add(playing);
  TweenHandle handle;
  handle._playing = playing;
  return handle;
}

double Tween::TotalDuration() const {
  if (_loops != Forever) return _duration * _loops;
  // An endless tween of no length counts as 0 and completes at once. Seek then finds itself at the
  // end and never divides by a zero duration.
  return _duration > 0 ? std::numeric_limits<double>::infinity() : 0;
}

void Tween::Seek(double time, const bool& killed) {
  const double total = TotalDuration();
  time = time < 0 ? NotBegun : std::min(time, total);
  // An unchanged time does nothing. A finished step is clamped to its total on each later seek, so
  // this is what keeps its OnComplete from firing again.
  if (killed || std::exchange(_time, time) == time) return;
  if (time == NotBegun) {
    _loop = 0;
    return SeekInLoop(NotBegun, killed);
  }

  const bool atEnd = time == total;
  // With 3 loops of 2 s, time 5 is loop 2 at offset 1. Time 6 stays in loop 2 at offset 2, where
  // the division would give a loop 3 that does not exist.
  const int64_t loop = atEnd ? std::max(_loops, 1) - 1 : static_cast<int64_t>(time / _duration);
  const auto runsBackwards = [this](int64_t index) {
    return _loopType == LoopType::BackAndForth && index % 2 == 1;
  };
  // Each loop that is left behind is played out, so that no step or callback is skipped.
  for (; _loop < loop; ++_loop) {
    SeekInLoop(runsBackwards(_loop) ? 0 : _duration, killed);
    // Undoing returns the steps to NotBegun, so that their callbacks fire again in the next loop.
    // Back and forth needs no undoing, as the next loop runs on from where this one stopped.
    if (_loopType == LoopType::Restart) SeekInLoop(NotBegun, killed);
  }
  _loop = loop;
  // The division can round up to a whole loop, which would leave an offset just below zero, and a
  // negative time means undone.
  const double offset = atEnd ? _duration : std::max(time - static_cast<double>(loop) * _duration, 0.0);
  SeekInLoop(runsBackwards(loop) ? _duration - offset : offset, killed);
  if (atEnd && !killed && _onComplete) _onComplete();
}

void Tween::SeekInLoop(double time, const bool& killed) {
  const double previous = std::exchange(_timeInLoop, time);
  if (killed || previous == time) return;
  if (_apply) {
    // Undoing gives share 0, which puts the start value back; a tween of no length jumps straight
    // to its end.
    const double share = time < 0 ? 0 : (_duration > 0 ? time / _duration : 1);
    // `first` is true once in the life of the copy, so the start value is read once and outlasts
    // every loop.
    _apply(Evaluate(_ease, static_cast<float>(share)), !std::exchange(_hasApplied, true));
  }
  // Going back, later steps are undone first, so that the earliest start value is the one that stays.
  for (size_t i = 0; i < _steps.size(); ++i) {
    // Going forward, earlier steps are finished first, so that a later one reads its start value
    // from where they ended.
    Tween& step = _steps[time > previous ? i : _steps.size() - 1 - i];
    // At the end of the sequence each step is sent to its own total, because `time - _start` may
    // round to just short of it and leave the step incomplete.
    step.Seek(time >= _duration ? step.TotalDuration() : time - step._start, killed);
  }
}

}  // namespace vantorel::engine
