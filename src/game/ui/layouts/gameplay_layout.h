// Builds what is seen during a match. Call these inside Scene::Assemble, with a parent that covers the
// screen.
#pragma once

#include "engine/ui/builders.h"
#include "game/ui/panels/gameplay_panel.h"
#include "game/ui/panels/name_overlay_panel.h"

namespace voravelle {

// With its two popups.
GameplayPanel& BuildGameplayPanel(engine::ui::Parent parent);
// Belongs behind all panels.
NameOverlayPanel& BuildNameOverlayPanel(engine::ui::Parent parent);

}  // namespace voravelle
