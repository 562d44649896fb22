// The skin store: a tab each for the standard and the veteran skins. Its cells are made once, and follow the
// catalogue also while it is closed. Main thread only.
#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "game/progress/skin_manager.h"
#include "game/ui/base/ui_panel.h"
#include "game/ui/widgets/skin_store_item.h"

namespace voravelle {

class SkinsPopup final : public UIPanel {
 public:
  engine::Button* closeButton = nullptr;
  // The two toggles are in one group. The cells go into each scroll view's content.
  engine::Toggle* standardSkinsToggle = nullptr;
  engine::ScrollView* standardSkinsScrollRect = nullptr;
  engine::Toggle* veteranSkinsToggle = nullptr;
  engine::ScrollView* veteranSkinsScrollRect = nullptr;
  engine::Template<SkinStoreItem> standardItemTemplate;
  engine::Template<SkinStoreItem> veteranItemTemplate;

  // With a skin, also scrolls it as near to the middle as the list allows.
  void ForceOpenVeteranTab(const PlayerSnakeSkin* skin);
  // Null when the store has no such skin.
  SkinStoreItem* GetSkinStoreItem(const PlayerSnakeSkin& skin) const;

 private:
  void Awake() override;
  void OnInitialize() override;

  void CreateItems(SkinManager::Skins& skins, const engine::Template<SkinStoreItem>& itemTemplate,
                   const engine::ScrollView& list);
  void Connect(SkinStoreItem& item, PlayerSnakeSkin& skin);
  void ShowChosenTab();

  // In the catalogue's order, the standard skins first.
  std::vector<SkinStoreItem*> _items;
};

}  // namespace voravelle
