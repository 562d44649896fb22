/*
 * Turns hexadecimal colour text into channels, and gives nullopt for text of another form.
 */
#include "engine/core/color.h"

#include <charconv>

namespace vantorel::engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
  // rejected.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#FF000080" splits into 0xFF0000 and an alpha of 128 / 255, about 0.5.
  return text.size() == 7 ? Rgb(value) : Rgb(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

}  // namespace vantorel::engine
