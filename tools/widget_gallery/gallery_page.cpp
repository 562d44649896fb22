#include "widget_gallery/gallery_page.h"

namespace voravelle {

using namespace engine;

SceneObject& AddCell(GalleryPage& page, std::string name, Vector2 center, Vector2 size,
                     std::string_view caption) {
  Image& card = ui::MakeImage(page.root, name, ui::At(align::Center, center, size), Art("ui/panel_inset"));
  ui::MakeText(card, "Caption", ui::At(align::Bottom, {0, -56}, {size.x + 40, 48}), caption, Lettering(30));
  return ui::MakeRect(card, "Content");
}

TextStyle Lettering(float size) {
  return {.size = size, .outline = 0.1f, .outlineColor = Color::Rgb(0x241654)};
}

const Sprite* Art(std::string_view name, const Palette& palette) { return Sprites::Get(name, palette); }

}  // namespace voravelle
