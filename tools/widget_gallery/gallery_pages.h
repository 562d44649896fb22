// The pages of the widget gallery, one function each, which builds the page's widgets under its root.
#pragma once

#include "widget_gallery/gallery_page.h"

namespace vantorel::gallery {

// The bars, the unlock reveal, the stage row and the stars.
void AddProgressPage(GalleryPage& page);
// The sliced filled image in each direction and amount.
void AddSlicedPage(GalleryPage& page);
// The outline and the gradient band.
void AddMeshPage(GalleryPage& page);
// The joystick and the accuracy bar.
void AddJoystickPage(GalleryPage& page);
// The press-scale buttons and toggles, the shine, the held-back and the upgrade buttons.
void AddButtonsPage(GalleryPage& page);
// The six tutorial hands.
void AddHandsPage(GalleryPage& page);
// The flip-book, the emoji burst, the sun pop, the particle player and the typewriter.
void AddFeedbackPage(GalleryPage& page);
// The currency counter.
void AddCurrencyPage(GalleryPage& page);
// The text, dial, local-clock and picture countdowns.
void AddCountdownPage(GalleryPage& page);

}  // namespace vantorel::gallery
