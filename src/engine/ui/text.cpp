/*
 * Turns a string into textured quads, one per visible glyph, in up to three passes. The setters
 * mark what is stale; the letters are parsed again only after the text or the markup switch has
 * changed, while PreferredSize and PopulateMesh break the lines anew each time. AddLetters reads
 * the lines that LayOut left in _layout and needs the font size it returned, so parsing, laying
 * out and adding letters must keep that order.
 */
#include "engine/ui/text.h"

#include "engine/render/font.h"

namespace vantorel::engine {
namespace {

constexpr float ShrinkStep = 0.95f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();
// In ems, so that rounding never cuts a text that was given exactly its preferred size.
constexpr float Slack = 0.001f;

}  // namespace

void Text::SetText(std::string_view text) {
  if (_text == text) return;
  _text = text;
  _isParsed = false;
  MarkDirty();
}

TextStyle Text::Style() const {
  TextStyle style = _style;
  style.color = GetColor();
  return style;
}

void Text::SetStyle(const TextStyle& style) {
  if (style.markup != _style.markup) _isParsed = false;
  Change(_style, style);
  SetColor(style.color);
}

Vector2 Text::PreferredSize() {
  Parse();
  const float width = GetRect().Size().x;
  // Layout works in ems, and the outline takes its width on both sides: 400 units at size 40 with
  // an outline of 0.1 leave 10 - 0.2 = 9.8 ems, plus the slack.
  _layout.BreakLines(_style.wrap ? width / _style.size - 2 * _style.outline + Slack : Unlimited);
  return {_style.wrap ? width : (_layout.Width() + 2 * _style.outline) * _style.size,
          static_cast<float>(_layout.Lines().size()) * _style.lineHeight * _style.size};
}

void Text::PopulateMesh(Mesh& mesh) {
  // LayOut divides by the size, so it must not be reached with 0.
  if (_text.empty() || _style.size <= 0) return;
  Parse();
  const float size = LayOut(GetRect().Size());
  // Back to front: shadow, outline, then the letters themselves.
  if (_style.outline > 0 && _style.shadow > 0) AddLetters(mesh, size, _style.outline, _style.shadow);
  if (_style.outline > 0) AddLetters(mesh, size, _style.outline, 0);
  AddLetters(mesh, size, 0, 0);
}

void Text::Parse() {
  if (!std::exchange(_isParsed, true)) _layout.SetText(_text, _style.markup);
}

float Text::LayOut(Vector2 room) {
  // From size 40 with a minScale of 0.6 the tries are 40, 38, 36.1 and so on. The last is exactly
  // 24, which ends the loop.
  const float minSize = std::max(1.0f, _style.size * _style.minScale);
  for (float size = _style.size;; size = std::max(minSize, size * ShrinkStep)) {
    const float maxWidth = room.x / size - 2 * _style.outline + Slack;
    // The room above the first line's capitals and below the last line need not fit.
    const float linesBelow = (room.y / size - Font::CapHeight()) / _style.lineHeight;
    // If capitals are 0.7 em high, a height of 100 at size 40 and line height 1.2 gives (2.5 -
    // 0.7) / 1.2 = 1.5, so two lines. A rectangle too low even for capitals still keeps one line
    // for Truncate.
    const auto maxLines = static_cast<size_t>(std::max(0, FloorToInt(linesBelow))) + 1;
    const bool keptWordsWhole = _layout.BreakLines(_style.wrap ? maxWidth : Unlimited);
    const bool fits = keptWordsWhole && _layout.Width() <= maxWidth && _layout.Lines().size() <= maxLines &&
                      linesBelow >= 0;
    if (fits || !_style.fit) return size;
    if (size <= minSize) {
      _layout.Truncate(maxWidth, maxLines);
      return size;
    }
  }
}

void Text::AddLetters(Mesh& mesh, float size, float outline, float drop) const {
  const Rect rect = GetRect().LocalRect();
  const float lineHeight = _style.lineHeight * size;
  const float blockHeight = static_cast<float>(_layout.Lines().size()) * lineHeight;
  // The spare height is shared out by alignment.y: at 0 the block stands on the bottom edge, at 1
  // it hangs from the top one.
  const float top = rect.min.y + blockHeight + (rect.Height() - blockHeight) * _style.alignment.y;
  const float inset = _style.outline * size;
  // Capitals stand in the middle of their line.
  Vector2 pen{0, top - (lineHeight + Font::CapHeight() * size) / 2 - drop * size};

  const auto add = [&](char32_t character, const std::optional<Color>& marked) {
    const Glyph& glyph = Font::GetGlyph(character, outline);
    if (!glyph.sprite) return;
    const Color fade = Color::White().WithAlpha(GetColor().a);
    // Markup colours the letters but not their outline; both fade with the label's own alpha.
    const Color color = outline > 0 ? _style.outlineColor * fade : marked ? *marked * fade : GetColor();
    mesh.AddQuad({pen + glyph.quad.min * size, pen + glyph.quad.max * size}, glyph.sprite->OuterUv(), color,
                 glyph.sprite);
  };
  for (const TextLayout::Line& line : _layout.Lines()) {
    pen.x = rect.min.x + inset + (rect.Width() - 2 * inset - line.width * size) * _style.alignment.x;
    const auto letters = _layout.LettersOf(line);
    for (const TextLayout::Letter& letter : letters) {
      add(letter.character, letter.color);
      pen.x += letter.advance * size;
    }
    if (line.endsInEllipsis) add(TextLayout::Ellipsis, letters.empty() ? std::nullopt : letters.back().color);
    pen.y -= lineHeight;
  }
}

}  // namespace vantorel::engine
