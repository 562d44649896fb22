// A label. Nothing is measured until it is drawn or asked for its preferred size. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace vantorel::engine {

// Places in a rectangle, as shares of it: for anchors, pivots and alignments.
namespace align {
inline constexpr Vector2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vector2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vector2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace align

struct TextStyle {
  // The em, in layout units.
  float size = 40;
  Color color;
  Vector2 alignment = align::Center;
  // In ems: the outline's width (typically 0.06 to 0.12), and how far a copy of it lies below as a shadow.
  float outline = 0;
  float shadow = 0;
  Color outlineColor = Color::Black();
  bool wrap = false;
  // Text that is too large for its rectangle shrinks, down to this share of its size, and is then cut off
  // with an ellipsis. Without `fit` it spills over instead.
  bool fit = true;
  float minScale = 0.6f;
  // See text_layout.h.
  bool markup = false;
  // In ems.
  float lineHeight = 1.2f;

  bool operator==(const TextStyle&) const = default;
};

class Text : public Graphic {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);
  // Without its markup.
  std::string PlainText() const { return _style.markup ? StripMarkup(_text) : _text; }

  // Its colour is the graphic's.
  TextStyle Style() const;
  void SetStyle(const TextStyle& style);

  // At the full font size. Text that wraps keeps its rectangle's width.
  Vector2 PreferredSize() override;

 protected:
  void PopulateMesh(Mesh& mesh) override;

 private:
  void Parse();
  // Breaks the lines for a rectangle of that size, and returns the font size that they are to have.
  float LayOut(Vector2 room);
  // In the outline's colour when `outline` is not 0; `drop` moves them down by that many ems.
  void AddLetters(Mesh& mesh, float size, float outline, float drop) const;

  std::string _text;
  TextStyle _style;
  TextLayout _layout;
  bool _isParsed = false;
};

}  // namespace vantorel::engine
