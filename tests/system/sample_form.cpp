/*
 * Builds a small form of widgets for input tests: the initialiser list makes them on one canvas,
 * and the constructor body then wires the click counter and fills the list.
 */
#include "system/sample_form.h"

#include <fmt/core.h>

#include "engine/render/sprites.h"

namespace vantorel::test {

using namespace engine;

namespace {

constexpr int TopmostOrder = 1'000'000;
constexpr Color Ink = Color::Rgb(0x1B2559);
constexpr TextStyle Lettering{.size = 56, .outline = 0.09f, .outlineColor = Ink};

const Sprite* Rounded() { return Sprites::Get("engine/rounded"); }

}  // namespace

// The order matters: the canvas comes first, and the button before the count, whose text is placed
// on it.
SampleForm::SampleForm(Scene& scene)
    : canvas(ui::MakeCanvas(scene.Root(), "Form", TopmostOrder)),
      button(ui::MakeButton(canvas, "Form/button", ui::At(align::Bottom, {0, 80}, {420, 140}), Rounded(),
                            Color::Rgb(0xFFB020))),
      count(ui::MakeText(button, "Form/count", ui::Fill(20), "No clicks", Lettering)),
      field(ui::MakeTextField(canvas, "Form/field", ui::At(align::Top, {0, -80}, {640, 110}), Rounded(),
                              "Your name", {.size = 56, .color = Ink, .alignment = align::Left})),
      list(ui::MakeScrollList(canvas, "Form/list", ui::At(align::Right, {-60, 0}, {400, 700}), Axis::Vertical,
                              16)) {
  // The handler holds `this`, so the form has to stay in place as long as the button can be
  // clicked.
  button.OnClick.Add([this] { count.SetText(fmt::format("Clicks: {}", ++clicks)); });
  // Twenty rows of 110 are at least 2200 high in a view of 700, so there is something to scroll.
  for (int i = 0; i < 20; ++i) {
    const Image& row =
        ui::MakeImage(*list.content, "Row", ui::Sized({380, 110}), Rounded(), Color::Rgb(0x5B6CF0));
    ui::MakeText(row, "Label", ui::Fill(10), fmt::format("Row {}", i + 1), Lettering);
  }
}

}  // namespace vantorel::test
