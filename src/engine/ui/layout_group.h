// Rows and columns. Main thread only.
#pragma once

#include "engine/ui/rect_transform.h"

namespace vantorel::engine {

// Also the index of that coordinate in a Vector2.
enum class Axis { Horizontal, Vertical };

// Lines its active children up in their order, from the left or from the top, each frame before anything is
// drawn. It anchors them to its upper-left corner, so the anchored y of a child is negative.
class LayoutGroup final : public UiComponent {
 public:
  // Arranges now, for a caller that has changed the children and needs their places.
  void Rebuild();

  Axis axis = Axis::Vertical;
  float spacing = 0;
  // Kept free on the left and right, and at the top and bottom.
  Vector2 padding{};
  // Where the children stand in the room that is left, from (0, 0), the lower left, to (1, 1).
  Vector2 alignment{0.5f, 0.5f};
  // Gives the children of a column its whole width, and those of a row its whole height.
  bool stretchChildren = false;
  // Makes the group as long as its children need, as the content of a scroll view must be.
  bool fitToChildren = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  // Sizes the children and returns their length with the gaps.
  float SizeChildren();
};

// Changes how the parent's LayoutGroup treats this child, which otherwise keeps its own length.
class LayoutItem final : public UiComponent {
 public:
  enum class Sizing {
    // As long as its graphic would like to be: a label's text, an image's sprite.
    Preferred,
    // Neither moved nor given room.
    Ignored,
  };

  explicit LayoutItem(Sizing sizing) : sizing(sizing) {}

  Sizing sizing;

 private:
  void OnEnable() override { GetRect().parts.layoutItem = this; }
  void OnDisable() override { GetRect().parts.layoutItem = nullptr; }
};

}  // namespace vantorel::engine
