// Turns a string into lines of letters. All lengths are ems. Main thread only.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace vantorel::engine {

// Markup is <color=#RRGGBB> or <color=#RRGGBBAA> up to </color>, and "<<" for "<". Anything else shows as it
// stands. Whatever a player can type goes through EscapeMarkup before it is put into markup.
std::string EscapeMarkup(std::string_view text);
std::string StripMarkup(std::string_view markup);

// The width of plain text on one line.
float MeasureLine(std::string_view text);
// Plain text, cut and ended with an ellipsis if it is wider than that.
std::string Ellipsized(std::string_view text, float maxWidth);

class TextLayout {
 public:
  struct Letter {
    char32_t character = 0;
    // From markup.
    std::optional<Color> color;
    // Up to the next letter, with the kerning.
    float advance = 0;
  };
  struct Line {
    size_t first = 0;
    size_t count = 0;
    // With the ellipsis.
    float width = 0;
    bool endsInEllipsis = false;
  };

  static constexpr char32_t Ellipsis = U'\u2026';

  void SetText(std::string_view text, bool markup);
  // At line feeds, and at spaces where a line would be wider than that. A final line feed adds no line.
  // Returns false when it had to break inside a word.
  bool BreakLines(float maxWidth);
  // Drops the lines and the ends of lines that go beyond these limits, and marks where it did.
  void Truncate(float maxWidth, size_t maxLines);

  std::span<const Line> Lines() const { return _lines; }
  std::span<const Letter> LettersOf(const Line& line) const {
    return {_letters.data() + line.first, line.count};
  }
  float Width() const;

 private:
  void AddLine(size_t first, size_t end);
  void EndInEllipsis(Line& line, float maxWidth) const;

  std::vector<Letter> _letters;
  std::vector<Line> _lines;
};

}  // namespace vantorel::engine
