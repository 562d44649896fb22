/*
 * Connects the menu's buttons, popups and game events, and refreshes what the screen shows. Awake
 * hides the popups and hooks up the buttons, OnInitialize takes in the remote values once loading
 * has ended, and OnShowPanel rereads the player's data at every showing. The first showing comes
 * before OnInitialize, so both have a say in whether the bigger start is offered, through
 * _doubleSizeButtonEnabled. Play and StartBigger lead out of the menu: straight into a match, into
 * the lobby popup, or into a match after a rewarded ad.
 */
#include "game/ui/panels/menu_panel.h"

#include <fmt/core.h>

#include "engine/core/screen.h"
#include "game/match/match_ads.h"
#include "game/match/timed_game_mode.h"
#include "game/progress/analytics_helper.h"
#include "game/progress/player_data.h"
#include "game/shell/game_manager.h"
#include "game/ui/popups/boosters_popup.h"
#include "game/ui/popups/free_coin_notification_popup.h"
#include "game/ui/popups/leaderboard_with_xp_popup.h"
#include "game/ui/popups/new_level_popup.h"
#include "game/ui/popups/skins_popup.h"
#include "game/ui/popups/timed_mode_lobby_popup.h"
#include "game/ui/popups/xp_offer_popup.h"
#include "game/ui/widgets/currency_hud_widget.h"
#include "game/ui/widgets/statistics_widget.h"
#include "game/ui/widgets/xp_earn_feedback_widget.h"
#include "game/ui/widgets/xp_progress_widget.h"
#include "sdk/core/ads/ad_manager.h"
#include "sdk/core/zividiruv_ave.h"

namespace voravelle {

using namespace engine;

namespace {

// Least distance of the statistics from the right edge, in canvas units. It applies when the notch
// leaves less than this.
constexpr float StatisticsMargin = 20;

// One round takes 3.2 seconds: 2 of rest, 0.7 growing and 0.5 shrinking. It ends at scale 1, where
// the next one begins, so the endless loop has no jump.
void KeepPulsing(const Button& button) {
  Tween::Sequence()
      .AppendInterval(2)
      .Append(Tween::Scale(button.GetTransform(), 1.12f, 0.7f).SetEase(Ease::OutBack))
      .Append(Tween::Scale(button.GetTransform(), 1, 0.5f).SetEase(Ease::InBack))
      .SetLoops(Tween::Forever)
      .Play(button);
}

void SetX(RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }

}  // namespace

void MenuPanel::Awake() {
  for (UIPanel* popup :
       std::initializer_list<UIPanel*>{skinsPopup, boostersPopup, doubleXpPopup, leaderboardWithXpPopup,
                                       freeCoinNotificationPopup, newLevelPopup, timedModeLobbyPopup}) {
    popup->HidePanel();
  }

  for (Button* button : {freeCoinButton, currencyHudWidget->button}) {
    // False marks the first request; the notification popup passes true when the player asks for
    // more.
    button->OnClick.Add(this, [this] { GetGameplayController().RequestFreeCoin(false); });
  }
  playButton->OnClick.Add(this, &MenuPanel::Play);
  doubleSizeButton->OnClick.Add(this, &MenuPanel::StartBigger);
  skinsButton->OnClick.Add(this, [this] {
    skinsPopup->ShowPanel();
    AnalyticsHelper::LogGenericEvent("SkinPanelOpenButton");
  });
  boostersButton->OnClick.Add(this, [this] { boostersPopup->ShowPanel(); });
  nicknameInputField->OnValueChanged.Add(PlayerData::SetNickname);

  KeepPulsing(*doubleSizeButton);
  KeepPulsing(*freeCoinButton);
}

void MenuPanel::OnInitialize() {
  // Set here and not in Awake, because the remote values may arrive only during the loading wait.
  freeCoinAmountText->SetText(fmt::format("+{0} COIN", RemoteConfigs::FreeGoldCount));
  doubleSizeButtonText->SetText(fmt::format("Start X{0}", RemoteConfigs::StartMultiplier));
  // The lobby has bigger starts of its own.
  _doubleSizeButtonEnabled = RemoteConfigs::StartMultiplier > 1 && !UsesLobby();
  // This only switches the button off. Switching it on also depends on a loaded ad, which is for
  // ShowRewardedOffers to judge, and the first showing may already have turned the button on while
  // the flag still had its initial true.
  if (!_doubleSizeButtonEnabled) doubleSizeButton->Object().SetActive(false);
  // OnShowPanel leaves the balance alone, so the first amount is set here. Later ones come through
  // OnPlayerCoinChanged and HandleCoinsLanded.
  ShowCoins();

  for (UIPanel* popup :
       std::initializer_list<UIPanel*>{skinsPopup, boostersPopup, newLevelPopup, timedModeLobbyPopup}) {
    popup->Initialize(GetGameManager());
  }
  boostersPopup->OnGhostBoosterBuyClicked.Add(this, &MenuPanel::ShowBoosterCounts);
  boostersPopup->OnDoubleGrowBoosterBuyClicked.Add(this, &MenuPanel::ShowBoosterCounts);
  // Hiding one level's popup is what brings up the next. Added only now, after Awake has hidden
  // the popups, so that first hiding cannot set off the chain.
  newLevelPopup->OnPanelHidden.Add(this, &MenuPanel::ContinueLevelUps);
  // Undoes the lock that Play puts on the coin display while the lobby is open.
  timedModeLobbyPopup->OnPanelHidden.Add(this, [this] { currencyHudWidget->SetInteractable(true); });
  currencyHudWidget->OnCurrencyAddAnimationFinished.Add(this, &MenuPanel::HandleCoinsLanded);

  snakeThumbnailWidget->SetSkinSet(
      GetGameplayController().GetSkinManager().SelectedSnakeSkin()->GetSkinSet());
  ListenToGame();
}

void MenuPanel::ListenToGame() {
  GameplayController& controller = GetGameplayController();
  controller.OnPlayerCoinChanged.Add(this, &MenuPanel::ShowCoins);
  controller.OnFreeCoinEarned.Add(this, &MenuPanel::HandleFreeCoinEarned);
  controller.OnXpEarnProcessCompleted.Add(this, &MenuPanel::HandleXpEarnProcessCompleted);
  // Keeps the thumbnail in step after OnInitialize has set the first skin.
  controller.GetSkinManager().OnSkinSelectionChanged.Add(this, [this](auto&, PlayerSnakeSkin& selected) {
    snakeThumbnailWidget->SetSkinSet(selected.GetSkinSet());
  });
  // Null when there are no ads to listen to; the offers then depend on the check in OnShowPanel
  // alone.
  if (auto* ads = sdk::ZividiruvAVE::Ads()) {
    // Brings the offers up while the menu is already open. Nothing here takes them away again
    // before the next showing.
    ads->OnRewardedLoadedSuccess.Add(this, [this](const auto&) { ShowRewardedOffers(true); });
  }
}

// The first time, this runs before OnInitialize.
void MenuPanel::OnShowPanel() {
  UIPanel::OnShowPanel();
  currencyHudWidget->SetInteractable(true);
  bestScoreText->SetText(std::to_string(PlayerData::BestScore()));
  nicknameInputField->SetText(PlayerData::NicknameExists() ? PlayerData::Nickname() : "");
  ShowBoosterCounts();
  // May open a popup over the menu, depending on how the last match went.
  ShowLastMatch();
  xpProgressWidget->SetLevel(PlayerData::PlayerLevel());
  ShowXp();
  KeepClearOfNotch();
  // Asked anew at each showing, because an ad that was ready last time may have been used since.
  ShowRewardedOffers(MatchAds::IsRewardedAvailable());
}

void MenuPanel::Play() {
  // A multiplier of 1 is the ordinary start, without a bonus.
  if (!UsesLobby()) return GetGameManager().StartGameplay(1);
  currencyHudWidget->SetInteractable(false);
  timedModeLobbyPopup->ShowPanel();
}

void MenuPanel::StartBigger() {
  // Only clicks that can lead to an ad are logged, but the request below is made either way.
  if (MatchAds::IsRewardedAvailable()) {
    AnalyticsHelper::LogGenericEventWithParams("StartBiggerButtonClicked", "Multiplier",
                                               RemoteConfigs::StartMultiplier);
  }
  const auto start = [this](bool isEarned) {
    // Without the reward nothing happens, and the player stays in the menu.
    if (isEarned) GetGameManager().StartGameplay(RemoteConfigs::StartMultiplier);
  };
  MatchAds::ShowRewarded(*this, "double_size", start, "menu_panel");
}

bool MenuPanel::UsesLobby() const {
  // The cast gives null for another kind of mode, and also when there is no active mode, so both
  // count as having no lobby.
  return RemoteConfigs::TimedModeLobbyEnabled &&
         dynamic_cast<const TimedGameMode*>(GetGameplayController().ActiveGameMode());
}

void MenuPanel::ShowLastMatch() {
  const GameplayController& controller = GetGameplayController();
  const LevelGameplayData* match = controller.LatestGameplayData();
  // Before the first match there is nothing to report, so the statistics read zero and no popup
  // opens.
  if (!match) return statisticsWidget->SetStatTexts(0, 0, 0, 0);

  const SnakeScore& player = match->MainPlayerScoreStats;
  statisticsWidget->SetStatTexts(player.Score, player.EatenMass, player.KilledEnemy, player.SurvivalTime);
  // At most one popup opens. The leaderboard goes first, whatever was earned; the offer to double
  // needs some experience to double.
  if (controller.ActiveGameMode()->ShowLeaderboardAtEnd()) {
    leaderboardWithXpPopup->ShowPanel();
  } else if (player.EarnedXp > 0) {
    doubleXpPopup->ShowPanel();
  }
}

void MenuPanel::ShowBoosterCounts() {
  ghostButtonWidget->SetCount(PlayerData::OwnedGhostBoosterCount());
  doubleGrowButtonWidget->SetCount(PlayerData::OwnedDoubleGrowBoosterCount());
}

void MenuPanel::ShowXp() {
  const XpManager& xp = GetGameplayController().GetXpManager();
  xpProgressWidget->SetXpValues(xp.CurrentPlayerXp(), xp.CurrentLevelXpRequirement());
}

void MenuPanel::ShowRewardedOffers(bool isAdLoaded) {
  freeCoinButton->Object().SetActive(isAdLoaded);
  doubleSizeButton->Object().SetActive(isAdLoaded && _doubleSizeButtonEnabled);
}

// Which way round the phone is held shows in the side that its notch is on.
void MenuPanel::KeepClearOfNotch() {
  // Upright, the notch is at neither side, so the positions stay as they are.
  if (Screen::Height() > Screen::Width()) return;
  const float left = Canvas::SafeArea().min.x;
  // The screen's width is in pixels and the safe area in canvas units, hence the division. With
  // 2400 pixels, a scale of 2 and a safe area ending at 1160, the right side loses 1200 - 1160 =
  // 40 units.
  const float right = Screen::Size().x / Canvas::ScaleFactor() - Canvas::SafeArea().max.x;
  SetX(*leftButtonsContainer, left);
  // Negative because the statistics hang from the right edge and move inwards. A loss of 40 gives
  // -40, while no loss at all still gives -20.
  SetX(statisticsWidget->GetRect(), -std::max(right, StatisticsMargin));
}

}  // namespace voravelle
