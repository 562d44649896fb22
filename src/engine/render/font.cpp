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
// Room for smoothing, and for an outline that was rounded up to whole pixels.
constexpr float Margin = 0.05f;

struct StoredGlyph {
  Glyph glyph;
  std::unique_ptr<Sprite> sprite;
};

uint64_t KeyOf(uint32_t high, uint32_t low) { return uint64_t{high} << 32 | low; }

const Rasteriser::FontMetrics& Metrics() {
  static const Rasteriser::FontMetrics metrics = Rasteriser::Current().MeasureFont();
  return metrics;
}

Rect BoxAround(const Rect& ink, float margin) {
  const Vector2 min = (ink.min - margin) * CellsPerEm;
  const Vector2 max = (ink.max + margin) * CellsPerEm;
  return {Vector2{std::floor(min.x), std::floor(min.y)} / CellsPerEm,
          Vector2{std::ceil(max.x), std::ceil(max.y)} / CellsPerEm};
}

StoredGlyph MakeGlyph(char32_t character, float outline) {
  const Rasteriser::GlyphMetrics metrics = Rasteriser::Current().MeasureGlyph(character);
  if (metrics.ink.Width() <= 0 || metrics.ink.Height() <= 0) return {{.advance = metrics.advance}};

  const Rect box = BoxAround(metrics.ink, outline + Margin);
  const auto paint = [character, outline, box](Vector2Int size) {
    const float em = static_cast<float>(size.y) / box.Height();
    return Rasteriser::Current().PaintGlyph({
        .character = character,
        .emSize = RoundToInt(em),
        .outline = outline > 0 ? std::max(1, RoundToInt(outline * em)) : 0,
        .size = size,
        .pen = {RoundToInt(-box.min.x * em), RoundToInt(box.max.y * em)},
    });
  };
  auto sprite = std::make_unique<Sprite>("glyph", Sprite::Shape{box.Size() * NominalEmPixels}, paint);
  const Glyph glyph{sprite.get(), box, metrics.advance};
  return {glyph, std::move(sprite)};
}

}  // namespace

float Font::Ascent() { return Metrics().ascent; }
float Font::Descent() { return Metrics().descent; }
float Font::CapHeight() { return Metrics().capHeight; }

const Glyph& Font::GetGlyph(char32_t character, float outline) {
  static std::unordered_map<uint64_t, StoredGlyph> glyphs;
  const int steps = RoundToInt(Clamp01(outline) * OutlineStepsPerEm);
  const uint64_t key = KeyOf(steps, character);
  auto found = glyphs.find(key);
  if (found == glyphs.end())
    found = glyphs.emplace(key, MakeGlyph(character, steps / OutlineStepsPerEm)).first;
  return found->second.glyph;
}

float Font::Kerning(char32_t left, char32_t right) {
  static std::unordered_map<uint64_t, float> pairs;
  const uint64_t key = KeyOf(left, right);
  auto found = pairs.find(key);
  if (found == pairs.end())
    found = pairs.emplace(key, Rasteriser::Current().MeasureKerning(left, right)).first;
  return found->second;
}

}  // namespace vantorel::engine
