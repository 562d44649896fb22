// The object trees of the loading screen, the menu and the menu's popups. Each covers its parent and is
// hidden to begin with. Call these inside Scene::Assemble.
#pragma once

#include "game/ui/layouts/look.h"

namespace voravelle {

class BoostersPopup;
class DoubleXpPopup;
class FreeCoinNotificationPopup;
class LoadingPanel;
class MenuPanel;
class NewLevelPopup;
class SkinsPopup;
class SnakeThumbnailWidget;
class XpOfferPopup;

LoadingPanel& BuildLoadingPanel(engine::SceneObject& canvas);
// With its popups, which are its siblings: hiding the menu does not hide them.
MenuPanel& BuildMenu(engine::SceneObject& canvas);

SkinsPopup& BuildSkinsPopup(engine::SceneObject& canvas);
BoostersPopup& BuildBoostersPopup(engine::SceneObject& canvas);
DoubleXpPopup& BuildDoubleXpPopup(engine::SceneObject& canvas);
FreeCoinNotificationPopup& BuildFreeCoinPopup(engine::SceneObject& canvas);
NewLevelPopup& BuildNewLevelPopup(engine::SceneObject& canvas);

// The offer's two buttons with their amounts, side by side at the bottom of a window that is at least 900
// wide. They take its lowest 200.
void AddXpOffer(XpOfferPopup& popup, engine::SceneObject& window);

// Head up and about 140 by 400 at scale 1, around a point `offset` from its parent's middle.
SnakeThumbnailWidget& BuildSnakeThumbnail(look::Parent parent, engine::Vector2 offset, float scale);

}  // namespace voravelle
