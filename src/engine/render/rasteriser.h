// What turns art and letters into pixels. engine/host implements it, and needs no window for that.
// Install it on the main thread; its operations are safe from any.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/bitmap.h"

namespace vantorel::engine {

class Rasteriser {
 public:
  // All lengths are in ems, from the pen's place on the baseline, y up.
  struct FontMetrics {
    float ascent = 0;
    float descent = 0;
    float capHeight = 0;
  };
  struct GlyphMetrics {
    float advance = 0;
    // Without area for a character that leaves no ink.
    Rect ink;
  };
  // All in pixels.
  struct GlyphRequest {
    char32_t character = 0;
    int emSize = 0;
    Vector2Int size{};
    // The pen's place, from the bitmap's upper-left corner.
    Vector2Int pen{};
  };

  virtual ~Rasteriser() = default;

  // It then serves the whole process.
  static void Install(std::unique_ptr<Rasteriser> rasteriser);
  static bool IsInstalled();
  // Throws when there is none.
  static Rasteriser& Current();

  // At the size that the root element gives; empty when the text is not SVG.
  virtual Bitmap PaintSvg(std::string_view svg) = 0;
  // The bytes of a PNG or JPEG file; empty for anything else.
  virtual Bitmap DecodeImage(std::string_view bytes) = 0;

  // A character that the main font lacks comes from the fallback font.
  virtual FontMetrics MeasureFont() = 0;
  virtual GlyphMetrics MeasureGlyph(char32_t character) = 0;
  // Whether the main font or the fallback has a glyph of its own for it.
  virtual bool HasGlyph(char32_t character) = 0;
  virtual float MeasureKerning(char32_t left, char32_t right) = 0;
  // In white.
  virtual Bitmap PaintGlyph(const GlyphRequest& request) = 0;
};

}  // namespace vantorel::engine
