/*
 * Builds two joysticks and two accuracy bars straight on the page's grid, without cards. The
 * sticks take a column each over both rows, and the bars share the third column. One stick is
 * driven by synthetic pointer events repeated each update, and it reports through its value event
 * into a text line; the first bar reports its clicks in the same way. The other stick and bar have
 * no listener and just show a different setup.
 */
#include <cmath>

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/render/sprites.h"
#include "widget_gallery/gallery_pages.h"
#include "widgets/input/accuracy_mechanic_widget.h"
#include "widgets/input/virtual_joystick_widget.h"

namespace vantorel::gallery {

using namespace engine;
using namespace widgets;

namespace {

// Serves both as the size of the base picture and as the whole touch area of the fixed stick.
constexpr Vector2 StickSize{220, 220};

// Three nested images: the area carries the widget, the base sits in it, and the knob sits in the
// base. Moving or fading the base therefore takes the knob along, while the area stays put. A
// fixed stick's area is fully clear, as its base already shows where to touch.
VirtualJoystickWidget& MakeJoystick(SceneObject& parent, const ui::Place& place, bool dynamic) {
  // A dynamic stick shows the area that it takes touches on.
  Image& area = ui::MakeSurface(parent, "Joystick", place, Sprites::Get("widgets/page"),
                                dynamic ? Color::Rgb(0x6347de, 0.12f) : Color::Clear());
  Image& base = ui::MakeImage(area, "Base", ui::Sized(StickSize), Sprites::Get("widgets/joystick_base"));
  Image& knob = ui::MakeImage(base, "Knob", ui::Sized({96, 96}), Sprites::Get("widgets/joystick_knob"));
  auto& joystick = area.Object().AddComponent<VirtualJoystickWidget>();
  joystick.contentCanvasGroup = &base.Object().AddComponent<CanvasGroup>();
  joystick.knobImage = &knob;
  // With a knob 96 wide, a reach of 80 lets its edge come to 128 from the centre, 18 past the edge
  // of the 220 base.
  joystick.knobMoveRadius = 80;
  joystick.useDynamicPositioning = dynamic;
  return joystick;
}

// Just above the cell's caption.
Text& MakeReadout(GalleryPage& page, int column, int row, int rowSpan) {
  ui::Place place = page.Cell(column, row, {280, 36}, 1, rowSpan);
  // Starts from the centre that Cell gives and moves down; a cell two rows high has a lower edge
  // farther away, hence the larger step. In the default grid the line ends up 33 to 40 above the
  // caption's centre.
  place.position.y -= rowSpan == 2 ? 190 : 72;
  return ui::MakeText(page.root, "Readout", place, "", {.size = 26, .color = Color::Rgb(0x6347de)});
}

void AddJoysticks(GalleryPage& page) {
  VirtualJoystickWidget& fixed = MakeJoystick(page.root, page.Cell(0, 0, StickSize, 1, 2), false);
  // Differs from the dynamic stick, which keeps the widget's own setting for what happens on
  // release.
  fixed.resetOnInputUp = false;
  Text& value = MakeReadout(page, 0, 0, 2);
  fixed.OnValueChanged.Add(
      &value, [&value](Vector2 v) { value.SetText(fmt::format("Value ({:.2f}, {:.2f})", v.x, v.y)); });
  // Until someone takes it, the stick circles by itself, through its own drag handler.
  Repeat(fixed.Object(), 0, [&fixed, held = false]() mutable {
    const float angle = static_cast<float>(Time::GameTime()) * 1.5f;
    // The distance from the centre starts at 60 and grows to 120 once the angle reaches 3, which
    // is at 2 s. From about 0.7 s it lies beyond the knob's reach of 80. TransformPoint turns the
    // local point into the space in which pointer positions are passed.
    const Vector2 point =
        fixed.GetRect().TransformPoint(DirectionAt(angle) * 120.0f * std::min(1.0f, 0.5f + angle / 6));
    // `held` lives in the lambda, which is mutable for that reason. The exchange returns false
    // just once, so a single press comes before the first drag and later updates send drags alone.
    // The casts call the handlers through their interfaces, as real input would.
    if (!std::exchange(held, true)) static_cast<PointerHandler&>(fixed).OnPointerDown({.position = point});
    static_cast<DragHandler&>(fixed).OnDrag({.position = point});
  });
  page.Caption(0, 0, "Fixed base", 1, 2);

  // The area is larger than the 220 base, which leaves room for the base to move to a touch.
  MakeJoystick(page.root, page.Cell(1, 0, {300, 360}, 1, 2), true);
  page.Caption(1, 0, "Dynamic base: touch anywhere here", 1, 2);
}

void AddAccuracyBar(GalleryPage& page) {
  ui::Place place = page.Cell(2, 0, {280, 50}, 1);
  Image& track = ui::MakeImage(page.root, "Track", place, Sprites::Get("widgets/bar_track"));
  // Inset by 5 in the 280 x 50 track, the bar is 270 x 40. The pin is its child and, at 66 high,
  // stands taller than the bar.
  auto& bar = ui::Make<GradientColorImage>(track, "Bar", ui::Fill(5));
  bar.SetSprite(Sprites::Get("widgets/bar_fill_white"));
  bar.SetMaterial(GradientColorImage::GradientMaterial());
  Image& pin =
      ui::MakeImage(bar, "Pin", ui::At(align::Center, {0, 22}, {24, 66}), Sprites::Get("widgets/pin"));
  auto& accuracy = bar.Object().AddComponent<AccuracyMechanicWidget>();
  accuracy.gradientColorImage = &bar;
  accuracy.pinImage = &pin;
  accuracy.correctAreaSolidifyFactor = 0.3f;
  accuracy.autoRandomPosition = true;
  Text& result = MakeReadout(page, 2, 0, 1);
  // Stands as an instruction until the first click replaces it with a result.
  result.SetText("Tap anywhere");
  accuracy.OnUserClicked.Add(&result, [&result](float value) {
    // Rounded down, so 0.999 shows as 99% and 100% appears only for a full value.
    result.SetText(fmt::format("Accuracy {}%", FloorToInt(value * 100.0f)));
  });
  page.Caption(2, 0, "Accuracy bar");

  ui::Place second = page.Cell(2, 1, {280, 50});
  Image& solidTrack = ui::MakeImage(page.root, "Track", second, Sprites::Get("widgets/bar_track"));
  auto& solidBar = ui::Make<GradientColorImage>(solidTrack, "Bar", ui::Fill(5));
  solidBar.SetSprite(Sprites::Get("widgets/bar_fill_white"));
  solidBar.SetMaterial(GradientColorImage::GradientMaterial());
  Image& solidPin =
      ui::MakeImage(solidBar, "Pin", ui::At(align::Center, {0, 22}, {24, 66}), Sprites::Get("widgets/pin"));
  // No listener is added here, so clicks on this bar leave the readout to the first one.
  auto& narrow = solidBar.Object().AddComponent<AccuracyMechanicWidget>();
  narrow.gradientColorImage = &solidBar;
  narrow.pinImage = &solidPin;
  narrow.correctAreaWidth = 0.12f;
  narrow.correctAreaSolidifyFactor = 0.8f;
  narrow.pinLoopDuration = 1.2f;
  // A fixed place instead of the random one above. It is set after the image and the width, which
  // the widget needs in order to show the area.
  narrow.SetCorrectAreaPosition(0.8f);
  page.Caption(2, 1, "Narrow, mostly solid, fast");
}

}  // namespace

void AddJoystickPage(GalleryPage& page) {
  AddJoysticks(page);
  AddAccuracyBar(page);
}

}  // namespace vantorel::gallery
