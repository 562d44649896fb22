// The little that the engine itself reads and changes in SVG text; the rasteriser does the rest.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprites.h"

namespace vantorel::engine::svg {

// From the root element; nothing when it has no size, or an attribute makes no sense.
std::optional<Sprite::Shape> ReadShape(std::string_view text);

std::string Recolor(std::string_view text, const Palette& palette);

// The same picture, filling exactly that many pixels. The text must have a shape.
std::string Resize(std::string_view text, Vector2Int size);

}  // namespace vantorel::engine::svg
