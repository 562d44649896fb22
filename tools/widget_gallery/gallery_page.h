// One page of the widget gallery: a titled panel of a fixed size, with a grid of cells to put widgets in.
// Pages are built once, before the first frame; whatever they animate runs on the gallery's clock.
#pragma once

#include <functional>
#include <string>
#include <string_view>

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

}  // namespace vantorel::gallery
