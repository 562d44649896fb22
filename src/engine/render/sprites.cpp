/*
 * Creates a sprite on the first request for its key and returns the stored one afterwards. Loading
 * reads just the shape; the painter keeps the SVG text, and resizes and rasterises it when pixels
 * are wanted.
 */
#include "engine/render/sprites.h"

#include <map>

#include <fmt/core.h>

#include "engine/core/startup_error.h"
#include "engine/io/resources.h"
#include "engine/render/rasteriser.h"
#include "engine/render/svg.h"

namespace vantorel::engine {
namespace {

std::string FileOf(std::string_view name) { return fmt::format("art/{}.svg", name); }

template <class ReadText>
const Sprite* Load(std::string key, std::string_view name, ReadText readText) {
  // Map nodes never move and none is erased, so the pointers stay valid. Each lambda type has its
  // own instantiation and map, so keys of Get and FromSvg cannot clash.
  static std::map<std::string, Sprite> sprites;
  if (const auto found = sprites.find(key); found != sprites.end()) return &found->second;

  std::string text = readText();
  const std::optional<Sprite::Shape> shape = svg::ReadShape(text);
  if (!shape) {
    throw StartupError(fmt::format(
        "The sprite {} has no proper size, pivot, border or pixels per unit on its root element.", name));
  }
  auto paint = [text = std::move(text)](Vector2Int size) {
    return Rasteriser::IsInstalled() ? Rasteriser::Current().PaintSvg(svg::Resize(text, size)) : Bitmap();
  };
  return &sprites.try_emplace(std::move(key), std::string(name), *shape, std::move(paint)).first->second;
}

}  // namespace

const Sprite* Sprites::Get(std::string_view name, const Palette& palette) {
  std::string key(name);
  // The order of the pairs counts: the same palette in another order makes a second sprite.
  for (const auto& [from, to] : palette) key += fmt::format(" {}>{}", from, to);
  return Load(std::move(key), name, [&] { return svg::Recolor(Resources::ReadText(FileOf(name)), palette); });
}

bool Sprites::Exists(std::string_view name) { return Resources::Find(FileOf(name)).has_value(); }

const Sprite* Sprites::FromSvg(std::string_view svg) {
  return Load(std::string(svg), "(inline)", [svg] { return std::string(svg); });
}

}  // namespace vantorel::engine
