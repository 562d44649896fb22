// The screen between matches. It opens the popups, and after a match walks the player through what it earned:
// the offer to double the experience, a popup for each level reached, and the store for a new veteran skin.
// It keeps listening while it is hidden. Main thread only.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/match/match_results.h"
#include "game/ui/base/ui_panel.h"

namespace voravelle {

class BoosterButtonWidget;
class BoostersPopup;
class CurrencyHudWidget;
class DoubleXpPopup;
class FreeCoinNotificationPopup;
class LeaderboardWithXpPopup;
class NewLevelPopup;
class SkinsPopup;
class SnakeThumbnailWidget;
class StatisticsWidget;
class TimedModeLobbyPopup;
class XpEarnFeedbackWidget;
class XpProgressWidget;

class MenuPanel final : public UIPanel {
 public:
  engine::Button* freeCoinButton = nullptr;
  engine::Text* freeCoinAmountText = nullptr;
  engine::Text* bestScoreText = nullptr;
  CurrencyHudWidget* currencyHudWidget = nullptr;
  XpProgressWidget* xpProgressWidget = nullptr;
  engine::TextField* nicknameInputField = nullptr;
  engine::Button* playButton = nullptr;
  engine::Button* doubleSizeButton = nullptr;
  engine::Text* doubleSizeButtonText = nullptr;
  // Anchored to the screen's left edge, as the statistics are to its right one.
  engine::RectTransform* leftButtonsContainer = nullptr;
  engine::Button* skinsButton = nullptr;
  engine::Button* boostersButton = nullptr;
  SnakeThumbnailWidget* snakeThumbnailWidget = nullptr;
  BoosterButtonWidget* ghostButtonWidget = nullptr;
  BoosterButtonWidget* doubleGrowButtonWidget = nullptr;
  StatisticsWidget* statisticsWidget = nullptr;
  XpEarnFeedbackWidget* xpEarnFeedbackWidget = nullptr;

  SkinsPopup* skinsPopup = nullptr;
  BoostersPopup* boostersPopup = nullptr;
  DoubleXpPopup* doubleXpPopup = nullptr;
  LeaderboardWithXpPopup* leaderboardWithXpPopup = nullptr;
  FreeCoinNotificationPopup* freeCoinNotificationPopup = nullptr;
  NewLevelPopup* newLevelPopup = nullptr;
  TimedModeLobbyPopup* timedModeLobbyPopup = nullptr;

 private:
  void Awake() override;
  void OnInitialize() override;
  void OnShowPanel() override;

  void Play();
  void StartBigger();
  bool UsesLobby() const;

  void ListenToGame();
  void ShowLastMatch();
  void ShowBoosterCounts();
  void ShowXp();
  void ShowRewardedOffers(bool isAdLoaded);
  void KeepClearOfNotch();

  // These are in menu_rewards.cpp.
  void ShowCoins();
  void HandleCoinsLanded();
  void HandleFreeCoinEarned(int coinAmount);
  void HandleXpEarnProcessCompleted(const XpEarnProcessCompleteResult& result);
  void ShowLevelUp();
  void ContinueLevelUps();

  XpEarnProcessCompleteResult _latestXpEarnProcessCompleteResult;
  size_t _latestShownLevelUpResultIndex = 0;
  bool _doubleSizeButtonEnabled = true;
  // The balance has changed while coins were flying.
  bool _isCoinDisplayStale = false;
};

}  // namespace voravelle
