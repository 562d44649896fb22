/*
 * Assembles the game's controls from the engine's plain images, texts and buttons. The pieces
 * build on one another: Art turns a name into a sprite, MakeIcon places it as a square, and
 * buttons, pills and popup windows are put together from those. In buttons and pills the inner
 * sizes are fractions of the height in the given Place, so that one number scales the whole
 * control. Nothing is kept between calls; the results refer to objects that live in the scene
 * under the given parent.
 */
#include "game/ui/layouts/look.h"

#include <array>

#include <fmt/core.h>

#include "engine/render/sprites.h"
#include "engine/tween/tween.h"
#include "game/ui/widgets/booster_button_widget.h"

namespace voravelle::look {

using namespace engine;
using ui::At;
using ui::Fill;

namespace {

// A button's face lies above its lip.
constexpr float Lip = 12;
constexpr float RibbonHeight = 132;

}  // namespace

const Sprite* Art(std::string_view name) { return Sprites::Get(fmt::format("ui/{}", name)); }

const Sprite* Art(std::string_view kind, Hue hue) {
  // The order must match the enumerators of Hue, whose value is the index: Hue::Pink is 2, so
  // "button" in pink looks up "ui/button_pink".
  constexpr std::array Names{"green", "yellow", "pink", "blue", "purple", "red", "grey"};
  return Art(fmt::format("{}_{}", kind, Names[static_cast<size_t>(hue)]));
}

TextStyle Lettering(float size, Color color, Vector2 alignment) {
  return {.size = size,
          .color = color,
          .alignment = alignment,
          .outline = 0.09f,
          .shadow = 0.05f,
          .outlineColor = Ink};
}

TextStyle Caption(float size, Vector2 alignment) {
  return {.size = size, .color = Soft, .alignment = alignment, .wrap = true};
}

Image& MakeIcon(Parent parent, std::string name, Vector2 anchor, Vector2 offset, float size,
                std::string_view art) {
  // The offset is to the icon's edge or corner at `anchor`. The pivot is then the middle, so that
  // turning the icon, as MakeSunburst does, spins it in place.
  return ui::MakeIcon(parent, std::move(name), At(anchor, offset, {size, size}).WithPivot(align::Center),
                      Art(art));
}

GameButton MakeButton(Parent parent, std::string name, const Place& place, Hue hue, std::string_view icon,
                      std::string_view label) {
  const float height = place.sizeDelta.y;
  const float iconSize = height * 0.62f;
  const float margin = height * 0.17f;
  // The name is copied, not moved, since the label's name is made from it below. At a height of
  // 110 the icon is 68.2 wide and starts 18.7 in, so the label starts at 92.9. Both are centred on
  // the face, not on the whole button.
  Button& button = ui::MakeButton(parent, name, place.WithPivot(align::Center), Art("button", hue));
  return {button, MakeIcon(button, "Icon", align::Left, {margin, Lip / 2}, iconSize, icon),
          ui::MakeText(button, name + ".label", Fill(margin + iconSize + 6, Lip, margin * 1.3f, 0), label,
                       Lettering(height * 0.42f))};
}

Button& MakeRoundButton(Parent parent, std::string name, const Place& place, Hue hue, std::string_view icon) {
  const float size = place.sizeDelta.y;
  Button& button = ui::MakeButton(parent, std::move(name), place.WithPivot(align::Center), Art("round", hue));
  MakeIcon(button, "Icon", align::Center, {0, size * 0.04f}, size * 0.64f, icon);
  return button;
}

BoosterButtonWidget& MakeBoosterButton(Parent parent, std::string name, const Place& place, Hue hue,
                                       std::string_view icon, bool isInfoOnly) {
  const float size = place.sizeDelta.y;
  Button& button = MakeRoundButton(parent, name, place, hue, icon);
  auto& widget = button.Object().AddComponent<BoosterButtonWidget>();
  widget.isInfoOnly = isInfoOnly;
  widget.fillImage = &ui::MakeImage(button, name + ".fillImage", Fill(size * 0.02f), Art("ring"), Gold);
  widget.fillImage->SetFillMethod(FillMethod::CounterClockwise);
  const Image& badge =
      MakeIcon(button, "Badge", align::BottomRight, Vector2{0.06f, -0.04f} * size, size * 0.44f, "badge");
  widget.countText = &ui::MakeText(badge, name + ".countText", Fill(4), "", Lettering(size * 0.27f));
  return widget;
}

Pill MakePill(Parent parent, std::string name, const Place& place, std::string_view icon) {
  const float height = place.sizeDelta.y;
  Image& back = ui::MakeImage(parent, "Pill", place, Art("pill_dark"));
  // The icon sticks out by a quarter of the height: on a pill 72 high it spans -18 to 72, and the
  // label starts at 75.6.
  return {back, MakeIcon(back, "Icon", align::Left, {-height * 0.25f, 0}, height * 1.25f, icon),
          ui::MakeText(back, std::move(name), Fill(height * 1.05f, 0, height * 0.3f, 0), "",
                       Lettering(height * 0.62f))};
}

Image& MakeBar(Parent parent, std::string name, const Place& place, Hue hue) {
  const Image& groove = ui::MakeImage(parent, "Bar", place, Art("bar_back"));
  return ui::MakeImage(groove, std::move(name), Fill(6), Art("bar_fill", hue));
}

Text& MakeRibbon(Parent panel, std::string name, float width, Hue hue, std::string_view title) {
  // Rises 51 above the panel's top edge and hangs 81 below it, which the panel's content has to
  // clear.
  const Image& ribbon = ui::MakeImage(
      panel, "Ribbon", At(align::Top, {0, RibbonHeight / 2 - 15}, {width, RibbonHeight}), Art("ribbon", hue));
  return ui::MakeText(ribbon, std::move(name), Fill(80, 38, 80, 10), title, Lettering(56));
}

Image& MakeSunburst(Parent parent, Vector2 anchor, Vector2 offset, float size) {
  Image& rays = MakeIcon(parent, "Sunburst", anchor, offset, size, "sunburst");
  rays.SetColor(Gold);
  // A loop is one whole turn at even speed, so the restart does not show.
  Tween::Rotate(rays.GetTransform(), -360, 24).SetEase(Ease::Linear).SetLoops(Tween::Forever).Play(rays);
  return rays;
}

SceneObject& MakePopupFrame(UIPanel& popup, Vector2 size, Hue ribbon, std::string_view title) {
  const std::string& name = popup.Object().Name();
  ui::MakeSurface(popup, name + "/backdrop", Fill(), nullptr, Ink.WithAlpha(0.7f));
  Image& window = ui::MakeImage(popup, "Window", At(align::Center, {0, -30}, size), Art("panel"));
  // A window 920 wide would allow 760, so the cap of 720 applies; one 860 wide gets 700.
  MakeRibbon(window, name + "/title", std::min(size.x - 160, 720.0f), ribbon, title);
  popup.OnPanelShown.Add(&window, [&window] {
    // Set anew at each showing, because the last run left the scale at 1. Unscaled time lets the
    // window open even while game time stands still.
    window.GetTransform().SetLocalScale(0.85f);
    Tween::Scale(window.GetTransform(), 1, 0.25f).SetEase(Ease::OutBack).SetUnscaled().Play(window);
  });
  return window.Object();
}

Button& MakeCloseButton(Parent window, std::string name) {
  return MakeRoundButton(window, std::move(name), At(align::TopRight, {32, 32}, {104, 104}), Hue::Red,
                         "icon_close");
}

}  // namespace voravelle::look
