// The art under assets/art, by name: "ui/panel" is assets/art/ui/panel.svg. Getting a sprite reads only the
// root element of its file (see docs/formats.md), so it needs neither a window nor a rasteriser. One name
// and palette always give the same pointer, which stays valid. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"

namespace vantorel::engine {

// Replacements from "#rrggbb" to "#rrggbb". They are made all at once, and whatever the letters' case.
using Palette = std::vector<std::pair<std::string, std::string>>;

class Sprites {
 public:
  // Throws StartupError when the file is missing or its root element is wrong.
  static const Sprite* Get(std::string_view name, const Palette& palette = {});
  static bool Exists(std::string_view name);
  // A sprite from SVG text that is in no file.
  static const Sprite* FromSvg(std::string_view svg);
};

}  // namespace vantorel::engine
