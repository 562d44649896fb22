/*
 * Arranges children in two passes: the first settles their sizes and adds up the length, the
 * second places them by that length. Nested groups are rebuilt within the first pass, so a parent
 * measures them after they have fitted themselves. Both passes use the same filter, so what is
 * measured is also what is placed.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/canvas_stack.h"
#include "engine/ui/graphic.h"

namespace vantorel::engine {
namespace {

bool HasSizing(const RectTransform& rect, LayoutItem::Sizing sizing) {
  return rect.parts.layoutItem && rect.parts.layoutItem->sizing == sizing;
}

template <class Visit>
void ForEachItem(const SceneObject& group, Visit visit) {
  for (const SceneObject* child : group.Children()) {
    if (!child->IsActive() || child->IsBeingDestroyed()) continue;
    RectTransform* rect = RectTransform::Find(*child);
    if (rect && !HasSizing(*rect, LayoutItem::Sizing::Ignored)) visit(*rect);
  }
}

void SetLength(RectTransform& rect, int coordinate, float length) {
  Vector2 size = rect.Size();
  size[coordinate] = length;
  rect.SetSize(size);
}

}  // namespace

void LayoutGroup::OnEnable() {
  GetRect().parts.layout = this;
  GetScene().Service<CanvasStack>().Add(*this);
}

void LayoutGroup::OnDisable() {
  GetRect().parts.layout = nullptr;
  GetScene().Service<CanvasStack>().Remove(*this);
}

float LayoutGroup::SizeChildren() {
  const int along = static_cast<int>(axis);
  const int across = 1 - along;
  const float breadth = GetRect().Size()[across] - 2 * padding[across];
  float length = 0;
  float gap = 0;
  ForEachItem(Object(), [&](RectTransform& item) {
    // Read before the anchors change: bringing them together drops the stretched part of the size,
    // which SetSize then puts back.
    const Vector2 size = item.Size();
    item.SetAnchors({0, 1});
    item.SetSize(size);
    if (stretchChildren) SetLength(item, across, breadth);
    if (item.parts.layout) item.parts.layout->Rebuild();
    if (item.parts.graphic && HasSizing(item, LayoutItem::Sizing::Preferred)) {
      SetLength(item, along, item.parts.graphic->PreferredSize()[along]);
    }
    length += gap + item.Size()[along];
    // Set only now, so that no gap precedes the first child: three of 30 with spacing 10 make 110.
    gap = spacing;
  });
  return length;
}

void LayoutGroup::Rebuild() {
  const int along = static_cast<int>(axis);
  const float length = SizeChildren();
  if (fitToChildren) SetLength(GetRect(), along, length + 2 * padding[along]);

  // From here on distances run right and down from the upper-left corner.
  const Vector2 room = GetRect().Size() - 2.0f * padding;
  const Vector2 share{alignment.x, 1 - alignment.y};
  // A column 200 high with padding 10 and length 110 has 70 left over; alignment 0.5 starts it at
  // 10 + 35 = 45.
  float next = padding[along] + (room[along] - length) * share[along];
  ForEachItem(Object(), [&](RectTransform& item) {
    const Vector2 size = item.Size();
    Vector2 corner = padding + (room - size) * share;
    corner[along] = next;
    // Turns y upwards again and goes from the lower-left corner to the pivot: 50 x 30 at (10, 45)
    // with a centred pivot gives (35, -60).
    item.SetAnchoredPosition(Vector2{corner.x, -corner.y - size.y} + size * item.Pivot());
    next += size[along] + spacing;
  });
}

}  // namespace vantorel::engine
