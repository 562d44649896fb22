// The bar that the sliced and the progress pages share: a dark track with a sliced fill inside it.
#pragma once

#include <string>

#include "engine/ui/builders.h"
#include "widgets/image/sliced_filled_image.h"

namespace vantorel::gallery {

// `color` names one of the fills under art/widgets: green, yellow, blue, pink or white.
widgets::SlicedFilledImage& MakeBar(engine::SceneObject& parent, const engine::ui::Place& place,
                                    const std::string& color,
                                    widgets::SlicedFilledImage::FillDirection direction, float amount);

}  // namespace vantorel::gallery
