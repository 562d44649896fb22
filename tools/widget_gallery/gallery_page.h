// One page of the widget gallery: a titled panel of a fixed size, with a grid of cells to put widgets in.
// Pages are built once, before the first frame; whatever they animate runs on the gallery's clock.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/sprites.h"
#include "engine/ui/builders.h"

namespace vantorel::gallery {

struct GalleryPage {
  // Every page is laid out at this size and scaled to where it is shown.
  static constexpr engine::Vector2 Size{960, 540};
  static constexpr float TitleHeight = 64;

  // The page's panel, of `Size`; widgets go under it.
  engine::SceneObject& root;
  std::string title;
  // Of the grid below the title.
  int columns = 3;
  int rows = 2;

  // A cell counted from the top left, `span` columns wide and `rowSpan` rows high, with the rectangle of
  // `size` in its middle.
  engine::ui::Place Cell(int column, int row, engine::Vector2 size, int span = 1, int rowSpan = 1) const;
  // A line of text along the bottom of a cell, saying what the cell shows.
  engine::Text& Caption(int column, int row, std::string_view text, int span = 1, int rowSpan = 1) const;
};

// Calls `action` now and then every `seconds` of game time, for as long as `owner` lives: to keep an
// animation going.
void Repeat(engine::SceneObject& owner, float seconds, std::function<void()> action);

// Pages that lay their widgets out at the game's own size, on the 1920 x 1080 reference canvas, put them on
// cards. A card is centred at `center` (from the middle of that canvas, shrunk to fit below the page's
// title), with the caption under it. The widget goes in the returned object, which covers the card.
engine::SceneObject& AddCell(GalleryPage& page, std::string name, engine::Vector2 center,
                             engine::Vector2 size, std::string_view caption);
// White lettering with a dark outline.
engine::TextStyle Lettering(float size);
// "widgets/hand" is assets/art/widgets/hand.svg.
const engine::Sprite* Art(std::string_view name, const engine::Palette& palette = {});

}  // namespace vantorel::gallery
