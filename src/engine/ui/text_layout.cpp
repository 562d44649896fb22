/*
 * Turns text into letters with advances, then groups them into lines. SetText parses markup and
 * kerning once; BreakLines rebuilds the lines from the same letters and can be repeated with other
 * widths, which also undoes an earlier Truncate. Truncate alters only the lines, so it has to
 * follow BreakLines. The free functions run the same steps on a temporary layout, or use the
 * markup parser alone.
 */
#include "engine/ui/text_layout.h"

#include <limits>

#include "engine/core/strings.h"
#include "engine/render/font.h"

namespace vantorel::engine {
namespace {

constexpr std::string_view ColorStart = "<color=";
constexpr std::string_view ColorEnd = "</color>";
constexpr float Unlimited = std::numeric_limits<float>::infinity();

// Takes the tag off the front of `text`, when a well-formed one is there.
std::optional<Color> TakeColorStart(std::string_view& text) {
  const size_t end = text.starts_with(ColorStart) ? text.find('>') : text.npos;
  if (end == text.npos) return std::nullopt;
  // For "<color=#FF0000>" the end is 14, so the 7 characters from 7 on are parsed and 15 are
  // removed. If the colour does not parse, the text stays whole and shows as it stands.
  const std::optional<Color> color = Color::Parse(text.substr(ColorStart.size(), end - ColorStart.size()));
  if (color) text.remove_prefix(end + 1);
  return color;
}

template <class Visit>
void ForEachCharacter(std::string_view text, bool markup, Visit visit) {
  // Shared by all calls to keep its memory, so `visit` must not start another walk: that would
  // clear the colours still open here.
  static std::vector<Color> open;
  open.clear();
  while (!text.empty()) {
    // Drops the first "<" and falls through to `visit`, which takes the second as an ordinary
    // character before it can start a tag.
    if (markup && text.starts_with("<<")) {
      text.remove_prefix(1);
    } else if (const std::optional<Color> color = markup ? TakeColorStart(text) : std::nullopt) {
      open.push_back(*color);
      continue;
    } else if (!open.empty() && text.starts_with(ColorEnd)) {
      text.remove_prefix(ColorEnd.size());
      open.pop_back();
      continue;
    }
    visit(TakeCharacter(text), open.empty() ? std::nullopt : std::optional(open.back()));
  }
}

TextLayout LaidOut(std::string_view text) {
  TextLayout layout;
  layout.SetText(text, false);
  layout.BreakLines(Unlimited);
  return layout;
}

}  // namespace

std::string EscapeMarkup(std::string_view text) { return ReplaceAll(text, "<", "<<"); }

std::string StripMarkup(std::string_view markup) {
  std::string plain;
  ForEachCharacter(markup, true, [&](char32_t character, const auto&) { AppendCharacter(plain, character); });
  return plain;
}

float MeasureLine(std::string_view text) { return LaidOut(text).Width(); }

std::string Ellipsized(std::string_view text, float maxWidth) {
  TextLayout layout = LaidOut(text);
  layout.Truncate(maxWidth, 1);
  std::string result;
  for (const TextLayout::Line& line : layout.Lines()) {
    for (const TextLayout::Letter& letter : layout.LettersOf(line)) AppendCharacter(result, letter.character);
    if (line.endsInEllipsis) AppendCharacter(result, TextLayout::Ellipsis);
  }
  return result;
}

void TextLayout::SetText(std::string_view text, bool markup) {
  _letters.clear();
  _lines.clear();
  ForEachCharacter(text, markup, [this](char32_t character, std::optional<Color> color) {
    if (character == '\n') return _letters.push_back({character});
    // The font would draw a box for a tab or a carriage return.
    if (character < ' ') character = ' ';
    // Kerning goes into the advance of the letter before, so whoever places letters needs only the
    // advances. A pair split by a line feed gets none.
    if (!_letters.empty() && _letters.back().character != '\n') {
      _letters.back().advance += Font::Kerning(_letters.back().character, character);
    }
    _letters.push_back({character, color, Font::GetGlyph(character).advance});
  });
}

// Fills each line as far as it goes, then steps back to the last space. With letters and spaces of
// 1 em and a limit of 4, "ab cd" overflows at "d", steps back to the space and gives "ab" and
// "cd".
bool TextLayout::BreakLines(float maxWidth) {
  _lines.clear();
  bool keptWordsWhole = true;
  for (size_t first = 0; first < _letters.size();) {
    size_t end = first;
    size_t lastSpace = first;
    for (float width = 0; end < _letters.size() && _letters[end].character != '\n'; ++end) {
      width += _letters[end].advance;
      // Noted before the width is tested, so that a space which itself overflows can still end the
      // line.
      if (_letters[end].character == ' ') lastSpace = end;
      // A line takes at least one letter, however small the limit; otherwise `first` would stand
      // still and the loop never end.
      if (width > maxWidth && end > first) break;
    }
    const bool overflows = end < _letters.size() && _letters[end].character != '\n';
    const bool insideWord = overflows && lastSpace == first;
    if (overflows && !insideWord) end = lastSpace;
    AddLine(first, end);
    // The space or line feed at which a line ends belongs to neither.
    first = insideWord ? end : end + 1;
    if (insideWord) keptWordsWhole = false;
  }
  return keptWordsWhole;
}

void TextLayout::Truncate(float maxWidth, size_t maxLines) {
  // Taken before the resize, because the last kept line needs an ellipsis even when it fits by
  // itself.
  const bool dropsLines = _lines.size() > maxLines;
  if (dropsLines) _lines.resize(maxLines);
  for (Line& line : _lines) {
    if (line.width > maxWidth || (dropsLines && &line == &_lines.back())) EndInEllipsis(line, maxWidth);
  }
}

float TextLayout::Width() const {
  float width = 0;
  for (const Line& line : _lines) width = std::max(width, line.width);
  return width;
}

void TextLayout::AddLine(size_t first, size_t end) {
  Line line{first, end - first};
  for (const Letter& letter : LettersOf(line)) line.width += letter.advance;
  _lines.push_back(line);
}

// Makes room for the ellipsis and leaves no space before it. With 1 em for each letter and the
// ellipsis, "ab cd" at a limit of 4 loses "d", "c" and the space. If nothing fits, the ellipsis
// stands alone.
void TextLayout::EndInEllipsis(Line& line, float maxWidth) const {
  line.endsInEllipsis = true;
  line.width += Font::GetGlyph(Ellipsis).advance;
  while (line.count > 0 && (line.width > maxWidth || LettersOf(line).back().character == ' ')) {
    line.width -= LettersOf(line).back().advance;
    --line.count;
  }
}

}  // namespace vantorel::engine
