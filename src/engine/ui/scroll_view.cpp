#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"

namespace vantorel::engine {
namespace {

constexpr float WheelStep = 120;
// The share of a drag beyond the end that the content follows.
constexpr float OverdragShare = 0.35f;
// Rates per second.
constexpr float VelocityFollowRate = 20;
constexpr float GlideDecayRate = 2.5f;
constexpr float OvershootDecayRate = 30;
constexpr float SpringRate = 14;
// A slower glide stops, and a smaller gap closes at once.
constexpr float RestSpeed = 8;
constexpr float RestGap = 0.5f;

}  // namespace

void ScrollView::SetContentPosition(Vector2 position) {
  content->SetAnchoredPosition(position);
  _lastPosition = Position();
  _velocity = 0;
}

void ScrollView::OnDisable() {
  _grip.reset();
  _velocity = 0;
}

void ScrollView::LateUpdate() {
  const float step = std::min(Time::UnscaledDeltaTime(), static_cast<float>(Time::MaxStep));
  if (step <= 0) return;
  if (_grip) {
    _velocity = Lerp(_velocity, (Position() - _lastPosition) / step, VelocityFollowRate * step);
  } else {
    const float position = Position() + _velocity * step;
    const float limited = Limited(position);
    const float gap = (position - limited) * std::exp(-SpringRate * step);
    SetPosition(std::abs(gap) < RestGap ? limited : limited + gap);
    _velocity *= std::exp(-(gap == 0 ? GlideDecayRate : OvershootDecayRate) * step);
    if (std::abs(_velocity) < RestSpeed) _velocity = 0;
  }
  _lastPosition = Position();
}

void ScrollView::OnDragPossible(const PointerEvent&) { _velocity = 0; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (_grip) return;
  _grip = {event.pointerId, Position() - Along(GetRect().InverseTransformPoint(event.pressPosition))};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_grip || _grip->pointerId != event.pointerId) return;
  const float wanted = _grip->offset + Along(GetRect().InverseTransformPoint(event.position));
  SetPosition(Lerp(Limited(wanted), wanted, OverdragShare));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_grip && _grip->pointerId == event.pointerId) _grip.reset();
}

// Most mice have one wheel, so it moves a row as well: towards the user is onwards.
void ScrollView::OnWheel(Vector2 notches) {
  const float distance = (axis == Axis::Vertical ? -notches.y : notches.y - notches.x) * WheelStep;
  SetPosition(Limited(Position() + distance));
  _velocity = 0;
}

void ScrollView::SetPosition(float position) {
  Vector2 anchored = content->AnchoredPosition();
  anchored[static_cast<int>(axis)] = position;
  content->SetAnchoredPosition(anchored);
}

float ScrollView::Limited(float position) const {
  const Rect view = GetRect().LocalRect();
  const Vector2 contentMin =
      content->LocalPosition() - content->AnchoredPosition() + content->LocalRect().min;
  // The position at which the lower or left edges of the two meet.
  const float flush = Along(view.min - contentMin);
  const float excess = Along(content->Size() - view.Size());
  return excess > 0 ? std::clamp(position, flush - excess, flush) : flush - excess * Along(content->Pivot());
}

}  // namespace vantorel::engine
