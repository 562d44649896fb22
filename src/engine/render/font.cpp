/*
 * Makes a sprite for each glyph and outline width when it is first asked for, and keeps it.
 * MakeGlyph measures the character and fixes its box, but paints nothing: it gives the sprite a
 * function that paints the glyph at whatever size is wanted later. Outlined glyphs are the plain
 * shape put through Widen. Measurements are kept as well, so the Rasteriser is asked once for
 * each.
 */
#include "engine/render/font.h"

#include <memory>
#include <unordered_map>

#include "engine/render/rasteriser.h"

namespace vantorel::engine {
namespace {

// A glyph's box lies on a grid of this many cells to the em. With the nominal size below, that puts the
// pen on a whole pixel at every size that the atlas asks for, bar the smallest.
constexpr float CellsPerEm = 8;
constexpr float NominalEmPixels = 64;
constexpr float OutlineStepsPerEm = 128;
// Room for the smoothed edge.
constexpr float Margin = 0.04f;

struct StoredGlyph {
  Glyph glyph;
  std::unique_ptr<Sprite> sprite;
};

uint64_t KeyOf(uint32_t high, uint32_t low) { return uint64_t{high} << 32 | low; }

const Rasteriser::FontMetrics& Metrics() {
  static const Rasteriser::FontMetrics metrics = Rasteriser::Current().MeasureFont();
  return metrics;
}

// Rounds outward to the grid. Ink from 0.05 to 0.6 with a margin of 0.04 gives a box from 0 to
// 0.75, which is 48 nominal pixels.
Rect BoxAround(const Rect& ink, float margin) {
  const Vector2 min = (ink.min - margin) * CellsPerEm;
  const Vector2 max = (ink.max + margin) * CellsPerEm;
  return {Vector2{std::floor(min.x), std::floor(min.y)} / CellsPerEm,
          Vector2{std::ceil(max.x), std::ceil(max.y)} / CellsPerEm};
}

bool IsOnEdge(const Bitmap& shape, int x, int y) {
  return shape.At(x, y).a > 0 && std::min({shape.Nearest(x - 1, y).a, shape.Nearest(x + 1, y).a,
                                           shape.Nearest(x, y - 1).a, shape.Nearest(x, y + 1).a}) < 255;
}

// Stamps a smooth disc on every pixel of the shape's edge. A pixel's coverage says how far through it the
// edge runs, and the disc grows by as much.
Bitmap Widen(const Bitmap& shape, float radius) {
  // Discs are read from the shape and drawn on a copy, so that a stamped pixel does not become an
  // edge to stamp in its turn.
  Bitmap widened = shape;
  const int reach = CeilToInt(radius) + 1;
  const Vector2Int last = shape.Size() - 1;
  const auto stamp = [&](int centerX, int centerY) {
    // With a radius of 3, a full edge pixel reaches 4: a pixel 3 away is covered fully and one 3.5
    // away by half.
    const float extent = radius + static_cast<float>(shape.At(centerX, centerY).a) / 255;
    for (int y = std::max(0, centerY - reach); y <= std::min(last.y, centerY + reach); ++y) {
      for (int x = std::max(0, centerX - reach); x <= std::min(last.x, centerX + reach); ++x) {
        Pixel& pixel = widened.At(x, y);
        if (pixel.a == 255) continue;
        const auto cover = static_cast<uint8_t>(255 * Clamp01(extent - Length({x - centerX, y - centerY})));
        if (cover > pixel.a) pixel = {cover, cover, cover, cover};
      }
    }
  };
  for (int y = 0; y <= last.y; ++y) {
    for (int x = 0; x <= last.x; ++x) {
      if (IsOnEdge(shape, x, y)) stamp(x, y);
    }
  }
  return widened;
}

StoredGlyph MakeGlyph(char32_t character, float outline) {
  const Rasteriser::GlyphMetrics metrics = Rasteriser::Current().MeasureGlyph(character);
  // Without ink there is no sprite, but the pen still moves on.
  if (metrics.ink.Width() <= 0 || metrics.ink.Height() <= 0) return {{.advance = metrics.advance}};

  const Rect box = BoxAround(metrics.ink, outline + Margin);
  // Captures by value, as it runs long after this function has returned.
  const auto paint = [character, outline, box](Vector2Int size) {
    // The em follows from the height asked for. A box from -0.25 to 0.75 painted 64 high has an em
    // of 64, with the pen 48 pixels below the top.
    const float em = static_cast<float>(size.y) / box.Height();
    const Bitmap plain = Rasteriser::Current().PaintGlyph({
        .character = character,
        .emSize = RoundToInt(em),
        .size = size,
        .pen = {RoundToInt(-box.min.x * em), RoundToInt(box.max.y * em)},
    });
    return outline > 0 ? Widen(plain, outline * em) : plain;
  };
  auto sprite = std::make_unique<Sprite>("glyph", Sprite::Shape{box.Size() * NominalEmPixels}, paint);
  const Glyph glyph{sprite.get(), box, metrics.advance};
  // The glyph points to the sprite on the heap, which stays put when its owner is moved into the
  // map.
  return {glyph, std::move(sprite)};
}

}  // namespace

float Font::Ascent() { return Metrics().ascent; }
float Font::Descent() { return Metrics().descent; }
float Font::CapHeight() { return Metrics().capHeight; }

const Glyph& Font::GetGlyph(char32_t character, float outline) {
  static std::unordered_map<uint64_t, StoredGlyph> glyphs;
  // Near widths share a glyph: 0.1 becomes 13 steps, or about 0.102 em, and that is also the width
  // drawn.
  const int steps = RoundToInt(Clamp01(outline) * OutlineStepsPerEm);
  const uint64_t key = KeyOf(steps, character);
  auto found = glyphs.find(key);
  if (found == glyphs.end())
    found = glyphs.emplace(key, MakeGlyph(character, steps / OutlineStepsPerEm)).first;
  return found->second.glyph;
}

bool Font::CanDraw(char32_t character) {
  return character >= U' ' && Rasteriser::Current().HasGlyph(character);
}

float Font::Kerning(char32_t left, char32_t right) {
  static std::unordered_map<uint64_t, float> pairs;
  // The order counts: the same two characters the other way round are another pair.
  const uint64_t key = KeyOf(left, right);
  auto found = pairs.find(key);
  if (found == pairs.end())
    found = pairs.emplace(key, Rasteriser::Current().MeasureKerning(left, right)).first;
  return found->second;
}

}  // namespace vantorel::engine
