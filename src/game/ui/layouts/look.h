// The game's look, as the few pieces that all its screens are made of. Lengths are layout units; art is named
// as in assets/art/ui ("icon_coin"). An object that a script may want is named "Owner/field". Call these
// inside Scene::Assemble. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/builders.h"
#include "game/ui/base/ui_panel.h"

namespace voravelle {
class BoosterButtonWidget;
}

namespace voravelle::look {

using engine::ui::Parent;
using engine::ui::Place;

// Every outline, and the dimmer behind popups.
inline constexpr engine::Color Ink = engine::Color::Rgb(0x241654);
// Numbers that matter.
inline constexpr engine::Color Gold = engine::Color::Rgb(0xFFE45C);
// Explanations on a panel.
inline constexpr engine::Color Soft = engine::Color::Rgb(0xD9D0FF);

// The widest that the player's name may be, in ems and in capitals, as the snakes show names: the name
// field takes no more, and a scoreboard line and the label over a snake show that much whole.
inline constexpr float NameWidth = 11;

// What a control does decides its colour: green plays or goes on, yellow costs coins, pink shows an ad, blue
// and purple lead somewhere, red closes, grey declines or is locked.
enum class Hue { Green, Yellow, Pink, Blue, Purple, Red, Grey };

const engine::Sprite* Art(std::string_view name);
// The art that comes in hues: "button", "round", and for some hues "ribbon" and "bar_fill".
const engine::Sprite* Art(std::string_view kind, Hue hue);

// Outlined, for anything that stands on art.
engine::TextStyle Lettering(float size, engine::Color color = {},
                            engine::Vector2 alignment = engine::align::Center);
// Plain, soft and wrapping, for sentences on a panel.
engine::TextStyle Caption(float size, engine::Vector2 alignment = engine::align::Center);

// An icon, `size` wide and high.
engine::Image& MakeIcon(Parent parent, std::string name, engine::Vector2 anchor, engine::Vector2 offset,
                        float size, std::string_view art);

struct GameButton {
  engine::Button& button;
  engine::Image& icon;
  // Named after the button, with ".label".
  engine::Text& label;

  // The label under a name of its own, for a field that holds it.
  engine::Text& Label(std::string name) const {
    label.Object().SetName(std::move(name));
    return label;
  }
};
// An icon and a label, sized by the height of `place`, which is best from 90 to 180.
GameButton MakeButton(Parent parent, std::string name, const Place& place, Hue hue, std::string_view icon,
                      std::string_view label);
engine::Button& MakeRoundButton(Parent parent, std::string name, const Place& place, Hue hue,
                                std::string_view icon);
// A round button with its count and its cooldown ring; about 150 across.
BoosterButtonWidget& MakeBoosterButton(Parent parent, std::string name, const Place& place, Hue hue,
                                       std::string_view icon, bool isInfoOnly);

struct Pill {
  engine::Image& back;
  engine::Image& icon;
  engine::Text& label;
};
// A figure on a dark capsule, with an icon over its left end. The name is the label's.
Pill MakePill(Parent parent, std::string name, const Place& place, std::string_view icon);

// A groove, 48 high or more, and in it the image to fill, which is returned. Green, yellow or blue.
engine::Image& MakeBar(Parent parent, std::string name, const Place& place, Hue hue);

// A title across the top edge of `panel`. Red, yellow, blue or green. The name is the label's.
engine::Text& MakeRibbon(Parent panel, std::string name, float width, Hue hue, std::string_view title);

// Slowly turning rays, to stand behind a reward.
engine::Image& MakeSunburst(Parent parent, engine::Vector2 anchor, engine::Vector2 offset, float size);

// A panel that covers its parent and is hidden to begin with.
template <std::derived_from<UIPanel> Panel>
Panel& MakePanel(Parent parent, std::string name) {
  engine::SceneObject& object = engine::ui::MakeRect(parent, std::move(name));
  object.AddComponent<engine::CanvasGroup>().SetShown(false);
  return object.AddComponent<Panel>();
}

// Gives a popup its dimmer, which takes all presses, and a titled window that springs open whenever the popup
// is shown. Returns the window, whose content keeps 40 from the sides, 100 from the top and 60 from the
// bottom.
engine::SceneObject& MakePopupFrame(UIPanel& popup, engine::Vector2 size, Hue ribbon, std::string_view title);
// On the window's upper-right corner.
engine::Button& MakeCloseButton(Parent window, std::string name);

}  // namespace voravelle::look
