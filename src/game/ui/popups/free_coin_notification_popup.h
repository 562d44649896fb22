// Reports the coins that an ad has paid, and offers another. It stays open until declined. Main thread only.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/base/ui_panel.h"

namespace voravelle {

class FreeCoinNotificationPopup final : public UIPanel {
 public:
  engine::Image* coinIcon = nullptr;
  engine::Button* doubleRewardedButton = nullptr;
  engine::Button* noThanksButton = nullptr;
  engine::Text* infoEarnedCoinText = nullptr;
  engine::Text* descriptionText = nullptr;

  engine::Vector2 GetCoinIconScreenPosition() const { return coinIcon->GetTransform().Position(); }

 private:
  void Awake() override;
  void OnShowPanel() override;
};

}  // namespace voravelle
