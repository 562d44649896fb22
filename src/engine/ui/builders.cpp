/*
 * Builds UI objects out of smaller builders: MakeRect creates a child and applies a Place, Make
 * puts a component on it, and the rest set that component up or combine several such objects.
 * Apart from the canvas, everything here passes through MakeRect. The Place helpers express a
 * layout as anchors, a pivot, a position and a `sizeDelta`, which is the size beyond what the
 * anchors span.
 */
#include "engine/ui/builders.h"

namespace vantorel::engine::ui {
namespace {

// Of a text field, in ems.
constexpr float FieldMargin = 0.5f;
constexpr Vector2 CaretSize{0.08f, 1.1f};
// A share of the style's own alpha.
constexpr float PlaceholderOpacity = 0.45f;

}  // namespace

// The position shifts by the part of the size that lies between the two pivots: for a size of
// {100, 40}, going from {0.5, 0.5} to {0, 0.5} moves it by {-50, 0}.
Place Place::WithPivot(Vector2 other) const {
  return {anchorMin, anchorMax, other, position + sizeDelta * (other - pivot), sizeDelta};
}

// Both anchors are one point and span nothing, so `sizeDelta` is the whole size.
Place At(Vector2 anchor, Vector2 offset, Vector2 size) { return {anchor, anchor, anchor, offset, size}; }

// Fill(10, 20, 30, 40) gives position {-10, -10} and size delta {-40, -60}: narrower by both side
// margins, and moved towards the smaller ones.
Place Fill(float left, float bottom, float right, float top) {
  const Vector2 lower{left, bottom};
  const Vector2 upper{right, top};
  return {align::BottomLeft, align::TopRight, align::Center, (lower - upper) / 2.0f, -(lower + upper)};
}

// Offsets run up, so the inset is negative here and positive in BottomStrip. TopStrip(80, 10, 20)
// gives position {0, -10} and size delta {-40, 80}.
Place TopStrip(float height, float inset, float margin) {
  return {align::TopLeft, align::TopRight, align::Top, {0, -inset}, {-2 * margin, height}};
}

Place BottomStrip(float height, float inset, float margin) {
  return {align::BottomLeft, align::BottomRight, align::Bottom, {0, inset}, {-2 * margin, height}};
}

SceneObject& MakeCanvas(Parent parent, std::string name, int sortingOrder) {
  SceneObject& object = parent.object.CreateChild<RectTransform>(std::move(name));
  object.GetScene().Assemble([&] {
    auto& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    // For those who wake before it, or measure while they build.
    canvas.Fit();
  });
  return object;
}

SceneObject& MakeRect(Parent parent, std::string name, const Place& place) {
  SceneObject& object = parent.object.CreateChild<RectTransform>(std::move(name));
  RectTransform& rect = RectTransform::Of(object);
  rect.SetAnchors(place.anchorMin, place.anchorMax);
  rect.SetPivot(place.pivot);
  rect.SetAnchoredPosition(place.position);
  rect.SetSizeDelta(place.sizeDelta);
  return object;
}

// The sprite may be null, as it is for the caret and the surface of a scroll list.
Image& MakeImage(Parent parent, std::string name, const Place& place, const Sprite* sprite, Color color) {
  auto& image = Make<Image>(parent, std::move(name), place);
  image.SetSprite(sprite);
  image.SetColor(color);
  return image;
}

Image& MakeIcon(Parent parent, std::string name, const Place& place, const Sprite* sprite, Color color) {
  Image& icon = MakeImage(parent, std::move(name), place, sprite, color);
  icon.SetPreserveAspect(true);
  return icon;
}

Image& MakeSurface(Parent parent, std::string name, const Place& place, const Sprite* sprite, Color color) {
  Image& surface = MakeImage(parent, std::move(name), place, sprite, color);
  surface.catchesPointer = true;
  return surface;
}

Text& MakeText(Parent parent, std::string name, const Place& place, std::string_view text,
               const TextStyle& style) {
  auto& label = Make<Text>(parent, std::move(name), place);
  label.SetStyle(style);
  label.SetText(text);
  return label;
}

LayoutGroup& MakeLayout(Parent parent, std::string name, const Place& place, Axis axis, float spacing) {
  auto& layout = Make<LayoutGroup>(parent, std::move(name), place);
  layout.axis = axis;
  layout.spacing = spacing;
  return layout;
}

// One object carries the surface, the clipping and the ScrollView, and its only child at first is
// the "Content" layout.
ScrollView& MakeScrollList(Parent parent, std::string name, const Place& place, Axis axis, float spacing,
                           Vector2 padding) {
  // Clear but catching the pointer, so that the gaps between items respond as well.
  SceneObject& object = MakeSurface(parent, std::move(name), place, nullptr, Color::Clear()).Object();
  object.AddComponent<ClipRect>();
  // Spans the list across the axis and has no length along it; `fitToChildren` supplies that from
  // the items.
  const Place start =
      axis == Axis::Vertical ? TopStrip(0) : Place{align::BottomLeft, align::TopLeft, align::Left};
  LayoutGroup& list = MakeLayout(object, "Content", start, axis, spacing);
  list.padding = padding;
  list.fitToChildren = true;

  auto& view = object.AddComponent<ScrollView>();
  view.axis = axis;
  view.content = &list.GetRect();
  return view;
}

TextField& MakeTextField(Parent parent, std::string name, const Place& place, const Sprite* background,
                         std::string_view placeholder, const TextStyle& style) {
  TextField* field = nullptr;
  // The nested Assemble in MakeButton runs inside this one. The lambda must have run by the time
  // Assemble returns, since it captures by reference and `field` is dereferenced below.
  parent.object.GetScene().Assemble([&] {
    field = &MakeButton<TextField>(parent, std::move(name), place, background);
    const float margin = style.size * FieldMargin;
    // At a text size of 40 this leaves 20 on the left and right. Text, placeholder and caret share
    // the area, so all are clipped to it.
    auto& area = Make<ClipRect>(*field, "Area", Fill(margin, 0, margin, 0));
    field->placeholder = &MakeText(area, "Placeholder", Fill(), placeholder, style);
    // A style alpha of 0.8 gives 0.36.
    field->placeholder->SetAlpha(style.color.a * PlaceholderOpacity);
    field->label = &MakeText(area, "Text", Fill(), "", style);
    // Made last, so that it is drawn above the text.
    Image& caret =
        MakeImage(area, "Caret", At(align::Left, {}, CaretSize * style.size), nullptr, style.color);
    // Starts unseen; the field is given only its rectangle.
    caret.SetEnabled(false);
    field->caret = &caret.GetRect();
  });
  return *field;
}

}  // namespace vantorel::engine::ui
