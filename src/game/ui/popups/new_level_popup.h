// Celebrates one level, or the veteran skin that came with it, and shows how far off the next such skin is.
// Initialize it, then prepare it before each showing. Main thread only.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progress/player_snake_skin.h"
#include "game/ui/base/ui_panel.h"

namespace voravelle {

class NewLevelPopup final : public UIPanel {
 public:
  engine::Button* closeButton = nullptr;
  engine::Text* earnedCoinText = nullptr;
  engine::Image* earnedCoinIcon = nullptr;
  engine::SceneObject* newLevelPanel = nullptr;
  engine::Text* newLevelText = nullptr;
  engine::SceneObject* veteranUnlockPanel = nullptr;
  engine::Image* veteranUnlockIcon = nullptr;
  // Inside veteranUnlockPanel.
  engine::SceneObject* veteranWithRewardedButtons = nullptr;
  engine::Button* veteranRewardedButton = nullptr;
  engine::Button* veteranLoseItButton = nullptr;
  engine::SceneObject* nextVeteranUnlockPanel = nullptr;
  // Alone in a row, and in the colour of a knob that is not lit.
  engine::Image* unlockKnobSample = nullptr;
  engine::Color unlockKnobActiveColor;
  engine::Text* nextVeteranUnlockLevelText = nullptr;
  engine::Image* nextVeteranUnlockIcon = nullptr;

  // The next skin is null when there are no more.
  void PrepareForNewLevel(int newLevel, int earnedCoin, const PlayerSnakeSkin* nextVeteranUnlockSkin);
  void PrepareForVeteranUnlock(PlayerSnakeSkin& unlockedVeteranSkin, int newLevel, int earnedCoin,
                               const PlayerSnakeSkin* nextVeteranUnlockSkin);

  engine::Vector2 GetEarnedCoinIconScreenPos() const { return earnedCoinIcon->GetTransform().Position(); }

 private:
  void Awake() override;
  void OnInitialize() override;

  void ShowNextUnlock(int newLevel, const PlayerSnakeSkin* next);
  void UnlockVeteranSkinForAd();

  engine::Color _unlockKnobDeactiveColor;
  std::vector<engine::Image*> _unlockKnobs;
  PlayerSnakeSkin* _unlockedVeteranSkin = nullptr;
};

}  // namespace voravelle
