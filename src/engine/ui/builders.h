// Builds UI trees in code, an object to a line:
//
//   SceneObject& canvas = ui::MakeCanvas(scene.Root(), "Menu");
//   Button& play = ui::MakeButton(canvas, "Play", ui::At(align::Bottom, {0, 80}, {420, 140}), sprite);
//   ui::MakeText(play, "Label", ui::Fill(20), "PLAY", {.size = 64, .outline = 0.08f});
//
// Each makes a new last child, which is drawn above its earlier siblings. They work both inside and outside
// Scene::Assemble. Main thread only.
#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace vantorel::engine::ui {

// An object, or any component of it.
struct Parent {
  Parent(SceneObject& object) : object(object) {}
  Parent(const Component& component) : object(component.Object()) {}
  Parent(const Transform& transform) : object(transform.Object()) {}

  SceneObject& object;
};

// Where a rectangle goes in its parent. Offsets run right and up, from whichever anchor.
struct Place {
  Vector2 anchorMin = align::Center;
  Vector2 anchorMax = align::Center;
  Vector2 pivot = align::Center;
  Vector2 position{};
  Vector2 sizeDelta{};

  // The same rectangle with another pivot, to turn or scale it about that.
  Place WithPivot(Vector2 other) const;
};

// The rectangle's own `anchor` point lies `offset` from the same point of the parent.
Place At(Vector2 anchor, Vector2 offset, Vector2 size);
// In the middle, or wherever a layout group puts it.
inline Place Sized(Vector2 size) { return At(align::Center, {}, size); }
// All of the parent, less margins.
Place Fill(float left, float bottom, float right, float top);
inline Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
// The parent's width less a margin on either side, `inset` in from that edge.
Place TopStrip(float height, float inset = 0, float margin = 0);
Place BottomStrip(float height, float inset = 0, float margin = 0);

SceneObject& MakeCanvas(Parent parent, std::string name, int sortingOrder = 0);
SceneObject& MakeRect(Parent parent, std::string name, const Place& place = Fill());

// A rectangle with one component.
template <class T>
T& Make(Parent parent, std::string name, const Place& place = Fill()) {
  return MakeRect(parent, std::move(name), place).AddComponent<T>();
}

// Lets the pointer through.
Image& MakeImage(Parent parent, std::string name, const Place& place, const Sprite* sprite, Color color = {});
// The same, undistorted.
Image& MakeIcon(Parent parent, std::string name, const Place& place, const Sprite* sprite, Color color = {});
// Catches the pointer: a panel, a dimmed backdrop or, in Color::Clear(), an unseen touch area.
Image& MakeSurface(Parent parent, std::string name, const Place& place, const Sprite* sprite,
                   Color color = {});
Text& MakeText(Parent parent, std::string name, const Place& place, std::string_view text,
               const TextStyle& style = {});

// A Button, a Toggle or a subclass of one, with the image as its targetImage.
template <std::derived_from<Control> T = Button>
T& MakeButton(Parent parent, std::string name, const Place& place, const Sprite* sprite, Color color = {}) {
  Image& image = MakeImage(parent, std::move(name), place, sprite, color);
  T* control = nullptr;
  image.GetScene().Assemble([&] {
    control = &image.Object().AddComponent<T>();
    control->targetImage = &image;
  });
  return *control;
}

LayoutGroup& MakeLayout(Parent parent, std::string name, const Place& place, Axis axis, float spacing = 0);
// The items go under its `content`, a centred LayoutGroup that grows with them from the top or the left.
ScrollView& MakeScrollList(Parent parent, std::string name, const Place& place, Axis axis, float spacing = 0,
                           Vector2 padding = {});
// The placeholder and the caret take after `style`.
TextField& MakeTextField(Parent parent, std::string name, const Place& place, const Sprite* background,
                         std::string_view placeholder, const TextStyle& style);

}  // namespace vantorel::engine::ui
