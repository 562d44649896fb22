/*
 * Makes a progress bar from a track image and a sliced fill inside it, and returns the fill so
 * that the caller can change it later.
 */
#include "widget_gallery/bars.h"

#include "engine/render/sprites.h"

namespace vantorel::gallery {

using namespace engine;
using widgets::SlicedFilledImage;

SlicedFilledImage& MakeBar(SceneObject& parent, const ui::Place& place, const std::string& color,
                           SlicedFilledImage::FillDirection direction, float amount) {
  Image& track = ui::MakeImage(parent, "Track", place, Sprites::Get("widgets/bar_track"));
  auto& fill = ui::Make<SlicedFilledImage>(track, "Fill", ui::Fill(5));
  // The colour is the ending of a sprite's name, so it must match one.
  fill.SetSprite(Sprites::Get("widgets/bar_fill_" + color));
  fill.SetFillDirection(direction);
  fill.SetFillAmount(amount);
  return fill;
}

}  // namespace vantorel::gallery
