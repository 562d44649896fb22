#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/base/ui_panel.h"

namespace voravelle {

// Offers more time for a rewarded ad, and stays open when that does not pay out. Nothing in the game shows
// it.
class ExtraTimePopup final : public UIPanel {
 public:
  engine::Button* extraTimeRewardedButton = nullptr;
  engine::Button* noThanksButton = nullptr;
  engine::Text* infoExtraTimeText = nullptr;
  engine::Text* descriptionText = nullptr;

  // After it has hidden itself: whether the time was earned.
  engine::Event<bool> OnPanelClosed;

 private:
  void Awake() override;
  void OnShowPanel() override;

  void RequestExtraTime();
  void Close(bool earned);
};

}  // namespace voravelle
