// The plain look of what is not the game's own: the debug console, the SDK's panels and the views that stand
// in for a phone's. Dark lettering on a white card, with one accent colour. Main thread only.
#pragma once

#include "engine/ui/builders.h"

namespace vantorel::engine::dialog {

inline constexpr Color Ink = Color::Rgb(0x252B3A);
inline constexpr Color MutedInk = Color::Rgb(0x6A7388);
inline constexpr Color Accent = Color::Rgb(0x2F74E8);
// For rows and lesser buttons on the card.
inline constexpr Color Shade = Color::Rgb(0xE9ECF3);

inline constexpr TextStyle TitleStyle{.size = 56, .color = Ink, .wrap = true};
inline constexpr TextStyle BodyStyle{.size = 34, .color = MutedInk, .wrap = true};
inline constexpr TextStyle RowStyle{.size = 34, .color = Ink, .alignment = align::Left};

enum class ButtonKind { Primary, Secondary, Link };

// White, sliced, with corners of 32 units; tint it.
const Sprite* RoundedSprite();

// Dims all of its parent and keeps the pointer from what lies behind.
Image& MakeBackdrop(ui::Parent parent);
Image& MakePanel(ui::Parent parent, std::string name, const ui::Place& place, Color color = Color::White());
// About 90 units high. Its text is the child "Label".
Button& MakeButton(ui::Parent parent, std::string name, const ui::Place& place, std::string_view label,
                   ButtonKind kind = ButtonKind::Primary);
// A box at the left and a text beside it; a tap on either counts.
Toggle& MakeCheckBox(ui::Parent parent, std::string name, const ui::Place& place, std::string_view label);

}  // namespace vantorel::engine::dialog
