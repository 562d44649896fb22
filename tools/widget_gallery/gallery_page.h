// One page of the widget gallery: a screen of widgets, each on a card with a caption, laid out for the
// 1920 x 1080 reference canvas. The pages run on the gallery's clock, so their animations play. Main thread
// only.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprites.h"
#include "engine/ui/builders.h"

namespace voravelle {

namespace engine = vantorel::engine;

struct GalleryPage {
  // Covers the canvas; the page's widgets go below it.
  engine::SceneObject& root;
};

// A card centred at `center` (from the page's centre), with the caption under it. The widget goes in the
// returned object, which covers the card.
engine::SceneObject& AddCell(GalleryPage& page, std::string name, engine::Vector2 center,
                             engine::Vector2 size, std::string_view caption);
// White lettering with a dark outline.
engine::TextStyle Lettering(float size);
// "widgets/hand" is assets/art/widgets/hand.svg.
const engine::Sprite* Art(std::string_view name, const engine::Palette& palette = {});

void AddButtonsPage(GalleryPage& page);
void AddHandsPage(GalleryPage& page);
void AddFeedbackPage(GalleryPage& page);
void AddCurrencyPage(GalleryPage& page);

}  // namespace voravelle
