/*
 * Fills a page with three outlined graphics in the upper row and three gradient bands in the lower
 * one. Two local helpers attach the outline and build a band on its track, and the page function
 * places their results in cells with captions. Only the last band changes after the build, through
 * a repeated callback.
 */
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/sprites.h"
#include "widget_gallery/gallery_pages.h"
#include "widgets/image/gradient_color_image.h"
#include "widgets/mesh/ui_outline.h"

namespace vantorel::gallery {

using namespace engine;
using namespace widgets;

namespace {

// Adds the effect to the object that already holds the graphic, and returns it so that a caller
// can go on setting it up.
UIOutline& Outline(const Component& graphic, Vector2 distance) {
  auto& outline = graphic.Object().AddComponent<UIOutline>();
  outline.SetEffectDistance(distance);
  return outline;
}

GradientColorImage& MakeGradient(GalleryPage& page, int column, int row, float position, float width,
                                 float solidify) {
  Image& track =
      ui::MakeImage(page.root, "Track", page.Cell(column, row, {260, 56}), Sprites::Get("widgets/bar_track"));
  auto& band = ui::Make<GradientColorImage>(track, "Band", ui::Fill(5));
  band.SetSprite(Sprites::Get("widgets/bar_fill_white"));
  band.SetMaterial(GradientColorImage::GradientMaterial());
  band.foreColorPosition = position;
  band.foreColorWidth = width;
  band.foreColorSolidifyFactor = solidify;
  return band;
}

}  // namespace

void AddMeshPage(GalleryPage& page) {
  Outline(ui::MakeText(page.root, "Outlined", page.Cell(0, 0, {280, 80}), "Outlined", {.size = 64}), {3, -3});
  page.Caption(0, 0, "Text, distance (3, -3)");

  Outline(ui::MakeIcon(page.root, "Gem", page.Cell(1, 0, {110, 110}), Sprites::Get("widgets/icon_gem")),
          {5, -5});
  page.Caption(1, 0, "Icon, distance (5, -5)");

  Text& faint = ui::MakeText(page.root, "Faint", page.Cell(2, 0, {280, 80}), "Faded", {.size = 64});
  faint.SetColor(Color::Rgb(0xffb020, 0.35f));
  // The text has an alpha of 0.35; with the graphic's alpha ignored, the outline stays opaque
  // around it.
  Outline(faint, {3, -3}).SetUseGraphicAlpha(false);
  page.Caption(2, 0, "Opaque outline, faded text");

  MakeGradient(page, 0, 1, 0.5f, 0.3f, 0);
  page.Caption(0, 1, "Band: soft edges");
  MakeGradient(page, 1, 1, 0.3f, 0.4f, 0.6f);
  page.Caption(1, 1, "At 0.3, 60% solid");
  GradientColorImage& moving = MakeGradient(page, 2, 1, 0.5f, 0.25f, 0.3f);
  Repeat(moving.Object(), 0, [&moving] {
    // Swings between 0.1 and 0.9, once in about 3.1 seconds. It follows game time, so a shot on
    // the stepped clock finds the band in the same place each run.
    moving.foreColorPosition = 0.5f + 0.4f * std::sin(static_cast<float>(Time::GameTime()) * 2);
    moving.UpdateGradientMaterial();
  });
  page.Caption(2, 1, "Moving band");
}

}  // namespace vantorel::gallery
