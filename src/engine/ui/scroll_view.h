// Moves a child that is larger than its own rectangle, by dragging, with inertia, and by the wheel. The
// object also needs a ClipRect and a graphic to catch the pointer; ui::MakeScrollList adds both. Runs on
// unscaled time. Main thread only.
#pragma once

#include <optional>

#include "engine/ui/input_handlers.h"
#include "engine/ui/layout_group.h"

namespace vantorel::engine {

class ScrollView final : public UiComponent, public DragHandler, public WheelHandler {
 public:
  // Sets the content's anchored position and ends any glide.
  void SetContentPosition(Vector2 position);

  Axis axis = Axis::Vertical;
  // A direct child. When it is shorter than the view, its pivot says where it rests.
  RectTransform* content = nullptr;

 private:
  struct Grip {
    int pointerId;
    // The content's position less the pointer's.
    float offset;
  };

  void OnDisable() override;
  void LateUpdate() override;
  void OnDragPossible(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(Vector2 notches) override;

  // These are layout units along the axis.
  float Along(Vector2 v) const { return v[static_cast<int>(axis)]; }
  float Position() const { return Along(content->AnchoredPosition()); }
  void SetPosition(float position);
  // The nearest position at which the content leaves no gap in the view.
  float Limited(float position) const;

  std::optional<Grip> _grip;
  float _velocity = 0;
  float _lastPosition = 0;
};

}  // namespace vantorel::engine
