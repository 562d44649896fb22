#pragma once

#include <functional>
#include <optional>

#include "engine/scene/scene_object.h"

namespace vantorel::desktop {

// Puts the consent form on the system layer, and holds the game until the player has chosen; the form is then
// destroyed. With the earlier answer it is the privacy-options form. Main thread only.
engine::SceneObject& ShowConsentForm(std::optional<bool> earlierAnswer,
                                     std::function<void(bool consents)> onAnswered);

}  // namespace vantorel::desktop
