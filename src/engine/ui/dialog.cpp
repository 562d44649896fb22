/*
 * Dresses the general UI builders in one plain style. The same rounded sprite, tinted, serves for
 * panels, button faces and check boxes, and a border scale below 1 gives the smaller pieces
 * tighter corners. Each Make function returns what it built, for the caller to attach handlers or
 * children to.
 */
#include "engine/ui/dialog.h"

#include "engine/render/sprites.h"

namespace vantorel::engine::dialog {

const Sprite* RoundedSprite() { return Sprites::Get("engine/rounded"); }

Image& MakeBackdrop(ui::Parent parent) {
  return ui::MakeSurface(parent, "Backdrop", ui::Fill(), nullptr, Color::Rgb(0x0B0E17, 0.65f));
}

Image& MakePanel(ui::Parent parent, std::string name, const ui::Place& place, Color color) {
  return ui::MakeSurface(parent, std::move(name), place, RoundedSprite(), color);
}

Button& MakeButton(ui::Parent parent, std::string name, const ui::Place& place, std::string_view label,
                   ButtonKind kind) {
  struct Colors {
    Color face;
    Color text;
  };
  // Indexed by ButtonKind, so the rows must keep its order: Link, at 2, has a clear face and
  // accent text.
  static constexpr Colors ByKind[] = {{Accent, Color::White()}, {Shade, Ink}, {Color::Clear(), Accent}};
  const Colors& colors = ByKind[static_cast<size_t>(kind)];

  Button& button = ui::MakeButton(parent, std::move(name), place, RoundedSprite(), colors.face);
  // Brings the sprite's 32-unit corners down to about 21.
  button.targetImage->SetBorderScale(0.65f);
  ui::MakeText(button, "Label", ui::Fill(20, 0, 20, 0), label,
               {.size = kind == ButtonKind::Link ? 32.0f : 38.0f, .color = colors.text});
  return button;
}

Toggle& MakeCheckBox(ui::Parent parent, std::string name, const ui::Place& place, std::string_view label) {
  // The clear face still catches the pointer, as hit testing ignores colour, and so a tap on the
  // text counts too.
  auto& toggle = ui::MakeButton<Toggle>(parent, std::move(name), place, nullptr, Color::Clear());
  // A control's look scales all that is below it; without this the label would grow and shrink
  // along with the box.
  toggle.looks.highlighted.scale = toggle.looks.pressed.scale = 1;

  Image& box = ui::MakeImage(toggle, "Box", ui::At(align::Left, {}, {56, 56}), RoundedSprite(), Shade);
  box.SetBorderScale(0.4f);
  toggle.checkmark = &ui::MakeImage(box, "Check", ui::Fill(), Sprites::Get("engine/check")).Object();
  toggle.checkmark->SetActive(false);

  TextStyle style = RowStyle;
  style.wrap = true;
  ui::MakeText(toggle, "Label", ui::Fill(80, 0, 0, 0), label, style);
  return toggle;
}

}  // namespace vantorel::engine::dialog
