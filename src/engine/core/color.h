/*
 * Holds a colour as four floats, with arithmetic that works channel by channel. The operators
 * treat alpha like the other channels and do not clamp, so a sum or difference can leave the range
 * 0 to 1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantorel::engine {

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  // White() relies on these defaults.
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  // From 0xRRGGBB.
  static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
    // For 0xFF8000, a shift of 8 leaves 0x80 in the low byte, so green is 128 / 255. Bits above
    // the lowest 24 are ignored.
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  // From "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Fades alpha as well; WithAlpha changes alpha alone.
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;
};

}  // namespace vantorel::engine
