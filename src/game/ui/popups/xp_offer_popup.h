// What the popups after a match share: the offer to double its experience for an ad. Either answer closes the
// popup and has the experience granted. Show it only once a match has finished. Main thread only.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/base/ui_panel.h"

namespace voravelle {

class XpOfferPopup : public UIPanel {
 public:
  engine::Button* doubleRewardedButton = nullptr;
  engine::Button* noThanksButton = nullptr;
  engine::Text* infoEarnedXpText = nullptr;
  engine::Text* doubleXpText = nullptr;
  engine::Text* earnedXptext = nullptr;

 protected:
  // Overrides call these first.
  void Awake() override;
  void OnShowPanel() override;

  // By the player, in the last match.
  int EarnedXp() const;

 private:
  void Answer(bool isDouble);
};

// The offer by itself, after a standard match.
class DoubleXpPopup final : public XpOfferPopup {};

}  // namespace voravelle
