/*
 * Shows either the plain level panel or the veteran skin panel, both with the coins earned.
 * OnInitialize builds a row of knobs once; each Prepare call picks the panel, fills the texts and
 * leaves the row to ShowNextUnlock. The veteran variant also remembers the skin, which the ad
 * button later asks the skin manager to unlock.
 */
#include "game/ui/popups/new_level_popup.h"

#include "engine/ui/builders.h"
#include "game/match/gameplay_controller.h"
#include "game/match/match_ads.h"
#include "game/progress/analytics_helper.h"
#include "game/progress/remote_configs.h"

namespace voravelle {

using namespace engine;

void NewLevelPopup::Awake() {
  closeButton->OnClick.Add(this, &NewLevelPopup::HidePanel);
  veteranLoseItButton->OnClick.Add(this, &NewLevelPopup::HidePanel);
  veteranRewardedButton->OnClick.Add(this, &NewLevelPopup::UnlockVeteranSkinForAd);
}

void NewLevelPopup::OnInitialize() {
  const int count = RemoteConfigs::VeteranSkinUnlockPerLevel;
  SceneObject& row = *unlockKnobSample->Object().Parent();
  const Vector2 size = unlockKnobSample->GetRect().Size();
  _unlockKnobDeactiveColor = unlockKnobSample->GetColor();
  // The sample counts as the first knob, so the division below never meets an empty list, even if
  // the configured number is 0.
  _unlockKnobs = {unlockKnobSample};
  while (std::ssize(_unlockKnobs) < count) {
    _unlockKnobs.push_back(
        &ui::MakeIcon(row, "Knob", ui::Sized(size), unlockKnobSample->GetSprite(), _unlockKnobDeactiveColor));
  }
  // The number is set remotely, so the knobs may have to shrink to fit their row.
  const float room = RectTransform::Of(row).Size().x / static_cast<float>(_unlockKnobs.size());
  // Five knobs 40 wide in a row 150 wide shrink to 30; three keep their 40.
  for (Image* knob : _unlockKnobs) knob->GetRect().SetSize({std::min(size.x, room), size.y});
}

void NewLevelPopup::PrepareForNewLevel(int newLevel, int earnedCoin,
                                       const PlayerSnakeSkin* nextVeteranUnlockSkin) {
  newLevelPanel->SetActive(true);
  veteranUnlockPanel->SetActive(false);
  newLevelText->SetText(std::to_string(newLevel));
  earnedCoinText->SetText(std::to_string(earnedCoin));
  ShowNextUnlock(newLevel, nextVeteranUnlockSkin);
}

void NewLevelPopup::PrepareForVeteranUnlock(PlayerSnakeSkin& unlockedVeteranSkin, int newLevel,
                                            int earnedCoin, const PlayerSnakeSkin* nextVeteranUnlockSkin) {
  newLevelPanel->SetActive(false);
  veteranUnlockPanel->SetActive(true);
  veteranUnlockIcon->SetSprite(unlockedVeteranSkin.GetSkinSet().headSprite);
  earnedCoinText->SetText(std::to_string(earnedCoin));
  // Kept as a pointer, so the skin must outlive the showing. UnlockVeteranSkinForAd dereferences
  // it, so this has to be set before the ad button can be pressed.
  _unlockedVeteranSkin = &unlockedVeteranSkin;
  // The ad's buttons stand where the next skin would.
  veteranWithRewardedButtons->SetActive(RemoteConfigs::VeteranRewardedOn);
  ShowNextUnlock(newLevel, RemoteConfigs::VeteranRewardedOn ? nullptr : nextVeteranUnlockSkin);
}

void NewLevelPopup::ShowNextUnlock(int newLevel, const PlayerSnakeSkin* next) {
  nextVeteranUnlockPanel->SetActive(next != nullptr);
  if (!next) return;
  nextVeteranUnlockLevelText->SetText(std::to_string(next->PriceOrRequiredLevel()));
  nextVeteranUnlockIcon->SetSprite(next->GetSkinSet().headSprite);
  // With 5 levels per unlock, the next skin at level 10 and the player at 7, this is 5 - 3 = 2, so
  // the first two knobs light up. Zero or less lights none.
  int lit = RemoteConfigs::VeteranSkinUnlockPerLevel - (next->PriceOrRequiredLevel() - newLevel);
  for (Image* knob : _unlockKnobs)
    knob->SetColor(lit-- > 0 ? unlockKnobActiveColor : _unlockKnobDeactiveColor);
}

void NewLevelPopup::UnlockVeteranSkinForAd() {
  // Availability decides only what is logged; the unlock is requested either way.
  if (MatchAds::IsRewardedAvailable()) {
    AnalyticsHelper::LogGenericEventWithParams("VeteranSkinRewardedUnlockClicked_NewLevelPopup", "skinID",
                                               _unlockedVeteranSkin->GetSkinSet().id);
  }
  GetGameplayController().GetSkinManager().UnlockSkinForMainPlayer(*_unlockedVeteranSkin);
}

}  // namespace voravelle
