/*
 * Moves the game from loading to the menu and then between menu and match, and ties ads, the
 * rating popup and the debug console to those moves. Awake readies the saved data, Start enters
 * Loading, and InitializeAfterLoading opens the menu. From there StartGameplay and
 * HandleGameplayFinished take turns. The SDK's services are fetched at the moment of use and
 * skipped when null, so the game runs without them.
 */
#include "game/shell/game_manager.h"

#include "engine/scene/waits.h"
#include "engine/ui/debug_console.h"
#include "game/progress/analytics_helper.h"
#include "game/progress/player_data.h"
#include "sdk/core/ads/ad_manager.h"
#include "sdk/core/audio_ads/audio_ad_manager.h"
#include "sdk/core/native/native_controller.h"
#include "sdk/core/panels/admin_panel.h"
#include "sdk/core/remote_config/remote_config_manager.h"
#include "sdk/core/user/user_utils.h"
#include "sdk/core/zividiruv_ave.h"

namespace voravelle {

using namespace engine;
using sdk::ZividiruvAVE;

namespace {

constexpr int MinSecondsBetweenAudioAds = 30;
constexpr int FirstLevelToAskForRating = 3;

void ShowAdminPanel() {
  if (auto* panel = ZividiruvAVE::GetAdminPanel()) panel->ShowPanel();
}

void OpenAdDebugger() {
  if (auto* ads = ZividiruvAVE::Ads()) ads->ShowDebugger();
}

void ResetUserIdAndPassword() {
  // The call is static and has no pointer to test, so the ad manager's presence stands for the
  // SDK's.
  if (ZividiruvAVE::Ads()) sdk::UserUtils::ResetUserIdAndPassword();
}

// The ad manager decides whether one shows, and nothing waits for it.
void RequestInterstitial(const std::string& origin) {
  if (auto* ads = ZividiruvAVE::Ads()) ads->ShowInterstitial({}, origin, "menu");
}

bool ShouldAskForRating() {
  return RemoteConfigs::AppRationOn && PlayerData::PlayerLevel() >= FirstLevelToAskForRating &&
         !PlayerData::RateUsPanelShown();
}

}  // namespace

void GameManager::Awake() {
  _instance = this;
  PlayerData::Initialize();
  // Copied before the saved flag is cleared: this run goes on counting as the first, and the next
  // one will not.
  _isFirstLaunch = PlayerData::IsFirstLaunch();
  if (_isFirstLaunch) PlayerData::SetIsFirstLaunch(false);

  DebugConsole& console = DebugConsole::Instance();
  console.OnVisibilityChanged.Add(this, [](bool visible) {
    // The admin panel opens from the console, over it. F1 takes both away, or the game would run on under
    // a panel that still covers it.
    if (auto* panel = ZividiruvAVE::GetAdminPanel(); panel && !visible) panel->OnCloseButtonClicked();
    Time::SetScale(visible ? 0 : 1);
  });
  _debugOptions =
      console.AddOptions("Game", {DebugOption::Action("ShowAdminPanel", ShowAdminPanel),
                                  DebugOption::Action("OpenAdDebugger", OpenAdDebugger),
                                  DebugOption::Action("ResetUserIdAndPassword", ResetUserIdAndPassword)});

  AnalyticsHelper::UpdateLevel(PlayerData::PlayerLevel());
}

void GameManager::Start() {
  gameplayController->OnGameplayFinished.Add(this, &GameManager::HandleGameplayFinished);
  ChangeCurrentGameState(GameState::Loading);
}

void GameManager::ChangeCurrentGameState(GameState newGameState) {
  // The new state is stored before the event goes out, so a handler that asks for CurrentGameState
  // already gets it.
  const GameState previous = std::exchange(_currentGameState, newGameState);
  OnGameStateChanged.Raise(previous, newGameState);
}

void GameManager::InitializeAfterLoading() {
  Time::SetTargetFrameRate(RemoteConfigs::TargetFrameRate);
  if (auto* remoteConfig = ZividiruvAVE::RemoteConfig()) remoteConfig->SetLoadingCompleted();
  // Comes before the change to Menu, so that handlers of that change find the match controller
  // initialized.
  gameplayController->InitializeAfterLoading(_isFirstLaunch);
  ChangeCurrentGameState(GameState::Menu);
}

void GameManager::StartGameplay(int bonusSizeMultiplier) {
  // A second start during a match would add the reward handler again and launch another ad
  // routine.
  if (gameplayController->IsActive()) return;
  if (RemoteConfigs::ShowInterOnStart) RequestInterstitial("gameplay_started");
  gameplayController->OnAudioRewardedEarned.Add(this, &GameManager::RelayAudioReward);
  gameplayController->StartGameplay(bonusSizeMultiplier);
  ChangeCurrentGameState(GameState::Gameplay);
  // The state must be Gameplay by now, or the routine's loop would end before its first request.
  if (RemoteConfigs::ShowAudioSkippable) StartRoutine(RequestSkippableAudioAds());
}

void GameManager::HandleGameplayFinished() {
  // The rating popup takes the place of the interstitial, so a finished match brings one or the
  // other. Setting the flag below keeps later matches from asking again.
  if (ShouldAskForRating()) {
    if (auto* native = ZividiruvAVE::Native()) native->ShowRateUsPopup();
    PlayerData::SetRateUsPanelShown(true);
  } else if (RemoteConfigs::ShowInterOnFinished) {
    RequestInterstitial("gameplay_finished");
  }
  gameplayController->OnAudioRewardedEarned.Remove(this, &GameManager::RelayAudioReward);
  ChangeCurrentGameState(GameState::Menu);
}

// An earlier match's routine may live on into the next match. The audio-ad manager refuses what is too soon.
Routine GameManager::RequestSkippableAudioAds() {
  while (_currentGameState == GameState::Gameplay) {
    if (auto* audioAds = ZividiruvAVE::AudioAds())
      audioAds->RequestAndPlaySkippableAd(sdk::AudioAdType::Icon);
    // The remote value can lengthen the pause but not cut it below the minimum: 10 becomes 30,
    // while 45 stays. The state is looked at again only after the wait.
    co_await WaitForSeconds(std::max(RemoteConfigs::AudioSkippableAdFrequency, MinSecondsBetweenAudioAds));
  }
}

}  // namespace voravelle
