// The program's one typeface, with a fallback for the characters that it lacks. All lengths are in ems:
// multiply them by the font size. They do not depend on the screen, so neither does a text's layout, and
// the letters are rasterised as sharp as they turn out to be drawn. Needs the Rasteriser, but no window.
// Main thread only.
#pragma once

#include "engine/render/sprite.h"

namespace vantorel::engine {

struct Glyph {
  // White; null for a character that leaves no ink, such as a space.
  const Sprite* sprite = nullptr;
  // Where the whole sprite goes, from the pen's place on the baseline, y up. It has a transparent margin.
  Rect quad;
  float advance = 0;
};

class Font {
 public:
  // Above and below the baseline; both are positive.
  static float Ascent();
  static float Descent();
  static float LineHeight() { return Ascent() + Descent(); }
  // The height of a capital letter: centre this to make a label look centred.
  static float CapHeight();

  // With an outline (typically 0.06 to 0.12), the letter's shape widened by that much on every side, with
  // the same advance. Outlined text is all its widened glyphs in one colour, then all the plain ones.
  // The reference stays valid.
  static const Glyph& GetGlyph(char32_t character, float outline = 0);
  // False for a character that neither typeface has, which would show as the sign for an unknown one.
  // Control characters are not drawn at all.
  static bool CanDraw(char32_t character);
  // What to add to the pen's place between these two characters.
  static float Kerning(char32_t left, char32_t right);
};

}  // namespace vantorel::engine
