// The whole game played through its screens, by the names that scripts use, over one launch or two.
#include <optional>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/input.h"
#include "engine/scene/runtime.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/text_layout.h"
#include "game/match/gameplay_controller.h"
#include "game/progress/player_data.h"
#include "game/progress/remote_configs.h"
#include "game/shell/game_manager.h"
#include "game/ui/layouts/look.h"
#include "game/ui/panels/menu_panel.h"
#include "game/ui/popups/extra_time_popup.h"
#include "game/ui/popups/revive_popup.h"
#include "game/ui/popups/skins_popup.h"
#include "game/ui/widgets/player_name_text_widget.h"
#include "playtest/dump.h"
#include "playtest/playtest.h"
#include "sdk/core/remote_config/zividiruv_ave_remote_configs.h"
#include "support/desktop/journal_capture.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace voravelle {
namespace {

using namespace engine;
namespace test = vantorel::test;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class GameFlowTest : public testing::Test {
 protected:
  ~GameFlowTest() override {
    playtest.reset();
    RemoteConfigs::Keys.ResetToDefaults();
  }

  // Up to the menu. The remote values that a test sets are taken while the game loads.
  void Launch(const std::function<void()>& setRemoteValues = {}) {
    playtest.reset();
    playtest.emplace(Options{.seed = 1, .dataDir = folder.Path(), .settings = settings}, out);
    playtest->Step();
    if (setRemoteValues) setRemoteValues();
    Play("wait 7");
    ASSERT_EQ(Dump()["state"], "Menu");
  }

  void Play(const std::string& script) {
    std::istringstream lines(script);
    playtest->Run(lines);
  }

  // Plays on in steps of a tenth of a second until the dump shows what is asked, and gives that dump.
  Json WaitFor(const std::function<bool(const Json&)>& isReached, double seconds) {
    for (double waited = 0; waited <= seconds; waited += 0.1) {
      Json dump = Dump();
      if (isReached(dump)) return dump;
      Play("wait 0.1");
    }
    ADD_FAILURE() << "Not reached within " << seconds << " s";
    return Dump();
  }
  static bool Shows(const Json& dump, std::string_view text) {
    return dump["texts"].dump().find(text) != std::string::npos;
  }

  static std::vector<std::string> Buttons(const Json& dump) { return dump["buttons"]; }
  static const Json* Player(const Json& dump) {
    for (const Json& snake : dump["snakes"]) {
      if (snake["player"]) return &snake;
    }
    return nullptr;
  }

  // A match that the tester key J ends with the experience of nine levels, then the level-up popups
  // closed one by one. Gives the level that each showed; each gives a level's coins.
  std::vector<std::string> ReachLevelTenAndCloseTheLevelUps() {
    Play(R"(
        tap MenuPanel/playButton
        wait 1
        key J
        wait 3)");
    if (std::ranges::count(Buttons(Dump()), "PlaceholderAd/closeButton") > 0)
      Play("tap PlaceholderAd/closeButton");
    Play(R"(
        tap DoubleXpPopup/noThanksButton
        wait 1)");
    std::vector<std::string> levels;
    for (Json dump = Dump(); std::ranges::count(Buttons(dump), "NewLevelPopup/closeButton") > 0;
         dump = Dump()) {
      // A veteran skin's level shows the skin in place of the number.
      levels.push_back(dump["texts"].value("NewLevelPopup/newLevelText", "veteran"));
      EXPECT_EQ(dump["texts"]["NewLevelPopup/earnedCoinText"], "200");
      Play(R"(
          wait 2
          tap NewLevelPopup/closeButton
          wait 0.5)");
    }
    return levels;
  }

  static void SetTimedMode() {
    RemoteConfigs::ActiveGameModeIndex = 1;
    RemoteConfigs::TimedModeLobbyMinWaitDuration = 3;
    RemoteConfigs::TimedModeLobbyMaxWaitDuration = 4;
  }

  // A timed match that starts at once, with neither the lobby nor a half-time break.
  static void SetPlainTimedMode(int seconds) {
    SetTimedMode();
    RemoteConfigs::TimedModeLobbyEnabled = false;
    RemoteConfigs::TimedModeGameDuration = seconds;
    RemoteConfigs::TimedModeHalfTimeOn = false;
  }

  test::LogCapture log;
  test::TempFolder folder;
  // For the next launch, when set.
  std::filesystem::path settings;
  std::stringstream out;
  std::optional<Playtest> playtest;
};

// The tester key K ends a life where a script cannot steer into a bigger snake.
TEST_F(GameFlowTest, ANewPlayerLevelsUpBuysASkinAndABoosterAndFindsThemAtTheNextLaunch) {
  ASSERT_NO_FATAL_FAILURE(Launch());
  Json dump = Dump();
  EXPECT_EQ(dump["texts"]["XpProgressWidget/levelText"], "1");
  EXPECT_EQ(dump["texts"]["CurrencyHudWidget/currencyAmountText"], "50");
  EXPECT_EQ(dump["texts"]["StatisticsWidget/scoreText"], "0");

  // Two ghosts, one after the other, keep the snake alive long enough for a level: 2 x (0.6 x 50 s) is the
  // 60 that level 1 asks.
  Play(R"(
      tap MenuPanel/playButton
      wait 0.5
      tap GameplayPanel/ghostBoosterButton
      drag GameplayPanel/moveJoystick 80 0
      wait 10
      drag GameplayPanel/moveJoystick 0 80
      wait 10
      drag GameplayPanel/moveJoystick -80 0
      wait 10
      drag GameplayPanel/moveJoystick 0 -80
      tap GameplayPanel/ghostBoosterButton
      wait 10
      drag GameplayPanel/moveJoystick 80 0
      wait 10
      drag GameplayPanel/moveJoystick 0 80)");
  dump = Dump();
  ASSERT_EQ(dump["state"], "Gameplay");
  ASSERT_NE(Player(dump), nullptr);
  ASSERT_FALSE((*Player(dump))["dead"]);
  const int score = std::stoi(dump["texts"]["GameplayPanel/playerScoreText"].get<std::string>());

  Play(R"(
      key K
      wait 3
      tap PlaceholderAd/closeButton
      wait 0.5)");
  dump = Dump();
  EXPECT_EQ(dump["state"], "Menu");
  // Kills along the way may add to it, but not as much as the 90 of the next level.
  int earnedXp = 0;
  ASSERT_EQ(std::sscanf(dump["texts"]["DoubleXpPopup/infoEarnedXpText"].get<std::string>().c_str(), "+%d XP",
                        &earnedXp),
            1);
  EXPECT_GE(earnedXp, 60);
  EXPECT_LT(earnedXp, 150);
  EXPECT_EQ(dump["texts"]["MenuPanel/bestScoreText"], std::to_string(score));

  Play(R"(
      tap DoubleXpPopup/noThanksButton
      wait 1)");
  dump = Dump();
  EXPECT_EQ(dump["texts"]["NewLevelPopup/newLevelText"], "2");
  EXPECT_EQ(dump["texts"]["NewLevelPopup/earnedCoinText"], "200");
  EXPECT_EQ(dump["prefs"]["OwnedCoin"], 250);

  Play(R"(
      tap NewLevelPopup/closeButton
      wait 2
      tap MenuPanel/skinsButton
      wait 0.5
      tap SkinStoreItem[4]/buyButton
      tap SkinsPopup/closeButton
      tap MenuPanel/boostersButton
      wait 0.5
      tap BoostersPopup/buyGhostBoosterButton
      tap BoostersPopup/closeButton
      wait 0.5)");
  const auto expectProgress = [&](const Json& dump) {
    EXPECT_EQ(dump["texts"]["XpProgressWidget/levelText"], "2");
    EXPECT_EQ(dump["texts"]["XpProgressWidget/currentXpText"], std::to_string(earnedXp - 60));
    EXPECT_EQ(dump["texts"]["XpProgressWidget/totalXpText"], "90");
    EXPECT_EQ(dump["texts"]["CurrencyHudWidget/currencyAmountText"], "75");
    EXPECT_EQ(dump["texts"]["MenuPanel/ghostButtonWidget.countText"], "2");
    EXPECT_EQ(dump["texts"]["MenuPanel/bestScoreText"], std::to_string(score));
    EXPECT_EQ(dump["prefs"]["SelectedSkinID"], 4);
  };
  expectProgress(Dump());

  ASSERT_NO_FATAL_FAILURE(Launch());
  dump = Dump();
  expectProgress(dump);
  EXPECT_EQ(dump["texts"]["StatisticsWidget/scoreText"], "0");
  EXPECT_THAT(Buttons(dump), Contains("MenuPanel/playButton"));
}

TEST_F(GameFlowTest, ATimedMatchRunsFromTheLobbyThroughRevivesToTheLeaderboard) {
  ASSERT_NO_FATAL_FAILURE(Launch([] {
    RemoteConfigs::ActiveGameModeIndex = 1;
    RemoteConfigs::TimedModeGameDuration = 40;
    RemoteConfigs::TimedModeLobbyMinWaitDuration = 3;
    RemoteConfigs::TimedModeLobbyMaxWaitDuration = 4;
  }));
  PlayerData::SetOwnedCoin(150);
  // Not the bigger start of the standard mode: the lobby has its own.
  EXPECT_THAT(Buttons(Dump()), Not(Contains("MenuPanel/doubleSizeButton")));

  Play(R"(
      tap MenuPanel/playButton
      wait 0.5)");
  Json dump = Dump();
  EXPECT_EQ(dump["texts"]["TimedModeLobbyPopup/estimatedTimeText"], "00:04");
  EXPECT_THAT(Buttons(dump), Contains("TimedModeLobbyPopup/offerItems[0]"));
  EXPECT_THAT(Buttons(dump), Not(Contains("TimedModeLobbyPopup/offerItems[1]")));
  EXPECT_THAT(Buttons(dump), Not(Contains("CurrencyHudWidget/button")));

  Play(R"(
      tap TimedModeLobbyPopup/offerItems[0]
      wait 3.5)");
  dump = Dump();
  ASSERT_EQ(dump["state"], "Gameplay");
  EXPECT_EQ((*Player(dump))["length"], 160);
  EXPECT_EQ(dump["prefs"]["OwnedCoin"], 50);
  EXPECT_EQ(std::ssize(dump["snakes"]), 20);

  // Paid for, then declined: 100 coins are more than the 50 left, so only the way back for free is open.
  PlayerData::SetOwnedCoin(120);
  Play(R"(
      key K
      wait 0.5)");
  dump = Dump();
  EXPECT_THAT(Buttons(dump), Contains("RevivePopup/offerItems[0]"));
  EXPECT_THAT(Buttons(dump), Not(Contains("RevivePopup/offerItems[1]")));
  Play(R"(
      tap RevivePopup/offerItems[0]
      wait 0.5)");
  dump = Dump();
  EXPECT_FALSE((*Player(dump))["dead"]);
  EXPECT_EQ((*Player(dump))["length"], 160);
  EXPECT_EQ(dump["prefs"]["OwnedCoin"], 20);
  EXPECT_THAT(Buttons(dump), Contains("GameplayPanel/dashButton"));

  Play(R"(
      key K
      wait 0.5
      tap RevivePopup/noThanksButton
      wait 0.5)");
  dump = Dump();
  EXPECT_FALSE((*Player(dump))["dead"]);
  EXPECT_EQ((*Player(dump))["length"], 80);
  EXPECT_EQ(dump["prefs"]["OwnedCoin"], 20);

  // Half time, at 20 s, is announced 5 s ahead and has an interstitial during which the clock stands.
  dump = WaitFor([](const Json& dump) { return Shows(dump, "HALF TIME"); }, 20);
  const std::string clock = dump["texts"]["CountdownClockExtendedWidget/timerText"];
  EXPECT_EQ(clock, "25");
  dump = WaitFor([](const Json& dump) { return dump["timeScale"] == 0.0; }, 6);
  Play("wait 3");
  EXPECT_EQ(Dump()["texts"]["CountdownClockExtendedWidget/timerText"], "20");
  Play(R"(
      tap PlaceholderAd/closeButton
      wait 0.5)");
  dump = Dump();
  EXPECT_EQ(dump["timeScale"], 1.0);
  EXPECT_EQ(dump["state"], "Gameplay");

  // Safe mode hides the controls, and the kill that ends the match is no occasion for a revive.
  dump = WaitFor([](const Json& dump) { return Shows(dump, "Time is up!"); }, 21);
  EXPECT_THAT(Buttons(dump), Not(Contains("GameplayPanel/dashButton")));
  dump = WaitFor([](const Json& dump) { return dump["state"] == "Menu"; }, 3.5);
  EXPECT_FALSE(Runtime::Current().Game().FindComponent<RevivePopup>(true)->IsShown());
  EXPECT_EQ(dump["prefs"]["OwnedCoin"], 20);
  if (std::ranges::count(Buttons(dump), "PlaceholderAd/closeButton") > 0)
    Play("tap PlaceholderAd/closeButton");
  dump = Dump();
  EXPECT_THAT(Buttons(dump), Contains("LeaderboardWithXpPopup/noThanksButton"));
  EXPECT_EQ(dump["texts"]["LeaderboardItem[16]/playerNameText"], "VORAVELLE");
}

TEST_F(GameFlowTest, ABoosterButtonStaysLockedForTheWholeCooldown) {
  ASSERT_NO_FATAL_FAILURE(Launch());
  Play(R"(
      tap MenuPanel/playButton
      wait 0.5
      tap GameplayPanel/ghostBoosterButton
      wait 29.5)");
  Json dump = Dump();
  EXPECT_EQ(dump["texts"]["GameplayPanel/ghostBoosterButton.countText"], "2");
  EXPECT_THAT(Buttons(dump), Not(Contains("GameplayPanel/ghostBoosterButton")));
  EXPECT_THAT(Buttons(dump), Contains("GameplayPanel/doubleGrowBoosterButton"));
  Play("wait 0.5");
  EXPECT_THAT(Buttons(Dump()), Contains("GameplayPanel/ghostBoosterButton"));
}

TEST_F(GameFlowTest, TheCoinDisplaysButtonAsksForFreeCoins) {
  ASSERT_NO_FATAL_FAILURE(Launch());
  Play("tap CurrencyHudWidget/button");
  Json dump = WaitFor(
      [](const Json& dump) {
        return std::ranges::count(Buttons(dump), "PlaceholderAd/closeButton") > 0 &&
               Shows(dump, "Reward granted");
      },
      60);
  Play(R"(
      tap PlaceholderAd/closeButton
      wait 1)");
  dump = Dump();
  EXPECT_EQ(dump["prefs"]["OwnedCoin"], 150);
  EXPECT_THAT(Buttons(dump), Contains("FreeCoinNotificationPopup/noThanksButton"));
}

// The toggle of an offer that the coins no longer cover cannot be touched, so it must not stay on.
TEST_F(GameFlowTest, AnOfferLeftOnThatTheCoinsNoLongerCoverIsOffAtTheNextVisit) {
  ASSERT_NO_FATAL_FAILURE(Launch(SetTimedMode));
  PlayerData::SetOwnedCoin(150);
  Play(R"(
      tap MenuPanel/playButton
      wait 0.5
      tap TimedModeLobbyPopup/offerItems[0]
      tap TimedModeLobbyPopup/closeButton
      wait 0.5)");
  EXPECT_THAT(Buttons(Dump()), Contains("CurrencyHudWidget/button"));
  PlayerData::SetOwnedCoin(50);
  Play(R"(
      tap MenuPanel/playButton
      wait 4)");
  const Json dump = Dump();
  ASSERT_EQ(dump["state"], "Gameplay");
  EXPECT_LT((*Player(dump))["length"], 160);
  EXPECT_EQ(PlayerData::OwnedCoin(), 50);
}

TEST_F(GameFlowTest, TheExtraTimePopupOnceShownGivesMoreTimeOrEndsTheMatch) {
  RemoteConfigs::TimedModeExtraTimeOfferAmount = 60;
  ASSERT_NO_FATAL_FAILURE(Launch(SetTimedMode));
  auto& popup = *Runtime::Current().Game().FindComponent<ExtraTimePopup>(true);
  Play(R"(
      tap MenuPanel/playButton
      wait 5)");
  ASSERT_EQ(Dump()["state"], "Gameplay");

  // As the clock's end would leave the match: in safe mode, and standing still.
  GameManager::Instance()->gameplayController->SetSafeMode(true);
  Time::SetScale(0);
  popup.ShowPanel();
  Json dump = Dump();
  EXPECT_EQ(dump["texts"]["ExtraTimePopup/infoExtraTimeText"], "+60 sec");
  EXPECT_EQ(dump["texts"]["ExtraTimePopup/descriptionText"], "Do you want to get extra time?");
  Play("tap ExtraTimePopup/extraTimeRewardedButton");
  WaitFor([](const Json& dump) { return Shows(dump, "Reward granted"); }, 60);
  Play(R"(
      tap PlaceholderAd/closeButton
      wait 1.5)");
  dump = Dump();
  EXPECT_EQ(dump["timeScale"], 1.0);
  EXPECT_EQ(dump["texts"]["CountdownClockExtendedWidget/timerText"], "59");
  EXPECT_THAT(Buttons(dump), Contains("GameplayPanel/dashButton"));
  EXPECT_THAT(Buttons(dump), Not(Contains("ExtraTimePopup/noThanksButton")));

  popup.ShowPanel();
  Play(R"(
      tap ExtraTimePopup/noThanksButton
      wait 1.5)");
  EXPECT_EQ(Dump()["state"], "Gameplay");
  Play("wait 1");
  EXPECT_EQ(Dump()["state"], "Menu");
}

// Names are upper-cased, so that markup would be inert in any case, but the player's line of the
// scoreboard is itself markup. With few snakes, the player has a line. The field takes only what the fonts
// draw, and only as much as that line and the label over the snake show whole.
TEST_F(GameFlowTest, ANicknameIsShownWholeAsWrittenInAnyScriptThatTheFontsDraw) {
  const struct {
    std::string typed, kept;
  } cases[] = {
      {"<<Zé <color=#0f0>Жук</color>", "<<Zé <color=#0f0>Ж"},
      {"Pip\U0001F600 \u540D\u524D Squeak", "Pip  Squeak"},
      {"Wolfgang Amadeus Mozart", "Wolfgang Amadeus"},
      {std::string(20, 'W'), std::string(11, 'W')},
  };
  for (const auto& [typed, kept] : cases) {
    ASSERT_NO_FATAL_FAILURE(Launch([] { RemoteConfigs::StandardModeEnemyCount = 3; }));
    // Each launch shows the name of the one before.
    Play("tap MenuPanel/nicknameInputField");
    for (size_t i = CharacterCount(PlayerData::Nickname()); i > 0; --i) Play("key Backspace");
    Play("type " + typed);
    // While it is typed, the name stands whole in the field, unscrolled and at its full size.
    const TextField& field = *Runtime::Current().Game().FindComponent<MenuPanel>(true)->nicknameInputField;
    const Text& label = *field.label;
    EXPECT_EQ(label.GetRect().AnchoredPosition().x, 0) << typed;
    EXPECT_LE(MeasureLine(label.GetText()) * label.Style().size, label.GetRect().Size().x) << typed;
    Play("key Enter");
    EXPECT_EQ(PlayerData::Nickname(), kept);

    Play(R"(
        tap MenuPanel/playButton
        wait 1.5)");
    const Json dump = Dump();
    const std::string name = (*Player(dump))["name"];
    EXPECT_EQ(name, ToUpper(kept));
    EXPECT_EQ(dump["texts"]["PlayerNameTextWidget/NameText"], name);
    const std::string shown = StripMarkup(dump["texts"]["ScoreboardWidget/infoText"].get<std::string>());
    EXPECT_THAT(shown, HasSubstr(name + "\n")) << typed;
  }
}

// A decline button shows the sign for no, never the icon of what it turns down.
TEST_F(GameFlowTest, TheDeclineButtonsOfTheMatchPopupsCarryTheCloseSign) {
  ASSERT_NO_FATAL_FAILURE(Launch());
  const Scene& game = Runtime::Current().Game();
  for (const char* popup : {"RevivePopup", "ExtraTimePopup", "FreeCoinNotificationPopup"}) {
    const SceneObject* button = game.Find(std::string(popup) + "/noThanksButton");
    ASSERT_NE(button, nullptr) << popup;
    const SceneObject* icon = button->Find("Icon");
    ASSERT_NE(icon, nullptr) << popup;
    EXPECT_EQ(icon->GetComponent<Image>()->GetSprite(), look::Art("icon_close")) << popup;
  }
}

// A desktop has one pointer, so the keys press the on-screen controls; held against the heading, an arrow
// turns the snake right round.
TEST_F(GameFlowTest, TheKeysWorkTheOnScreenControls) {
  ASSERT_NO_FATAL_FAILURE(Launch());
  Play(R"(
      tap MenuPanel/playButton
      wait 0.5)");
  const auto position = [this] {
    const Json dump = Dump();
    const Json& player = *Player(dump);
    return Vector2{player["x"].get<float>(), player["y"].get<float>()};
  };
  const auto hold = [this](Key key, double seconds) {
    playtest->GetApplication().GetRuntime().Send(KeyInput{key, true});
    Play("wait " + std::to_string(seconds));
    playtest->GetApplication().GetRuntime().Send(KeyInput{key, false});
    playtest->Step();
  };
  // Away from the border, the snake would not go far enough to reach it.
  hold(Key::Right, 1);
  Vector2 from = position();
  hold(Key::Right, 0.5);
  Vector2 way = position() - from;
  EXPECT_GT(way.x, 2);
  EXPECT_NEAR(way.y, 0, 0.5);
  hold(Key::A, 1);
  from = position();
  hold(Key::A, 0.5);
  way = position() - from;
  EXPECT_LT(way.x, -2);
  EXPECT_NEAR(way.y, 0, 0.5);

  const int length = (*Player(Dump()))["length"];
  Play(R"(
      key Space
      key 1
      key 2)");
  const Json dump = Dump();
  EXPECT_EQ((*Player(dump))["length"], length - length % 10 - 10);
  EXPECT_EQ(dump["texts"]["GameplayPanel/ghostBoosterButton.countText"], "2");
  EXPECT_EQ(dump["texts"]["GameplayPanel/doubleGrowBoosterButton.countText"], "2");
}

TEST_F(GameFlowTest, TheDebugConsoleStopsTheGameAndHasItsThreeOptions) {
  ASSERT_NO_FATAL_FAILURE(Launch());
  PlayerData::SetOwnedCoin(500);
  const std::string userId = Dump()["prefs"]["UserId"];
  Play(R"(
      tap MenuPanel/playButton
      wait 0.5
      key F1)");
  Json dump = Dump();
  EXPECT_EQ(dump["timeScale"], 0.0);
  for (const char* option : {"ShowAdminPanel", "OpenAdDebugger", "ResetUserIdAndPassword"}) {
    EXPECT_THAT(Buttons(dump), Contains(std::string("DebugConsole/") + option));
  }
  // It also empties the preference store, and with it the player's progress.
  Play("tap DebugConsole/ResetUserIdAndPassword");
  dump = Dump();
  EXPECT_FALSE(dump["prefs"].contains("OwnedCoin"));
  EXPECT_NE(dump["prefs"].value("UserId", ""), userId);
  EXPECT_EQ(PlayerData::OwnedCoin(), RemoteConfigs::StartingGoldAmount);
  Play("tap DebugConsole/closeButton");
  EXPECT_EQ(Dump()["timeScale"], 1.0);
}

// The admin panel opens over the console, which F1 would otherwise close beneath it.
TEST_F(GameFlowTest, F1ClosesTheAdminPanelWithTheConsoleAndOnlyThenTheGameRunsOn) {
  ASSERT_NO_FATAL_FAILURE(Launch());
  Play(R"(
      tap MenuPanel/playButton
      wait 0.5
      key F1
      tap DebugConsole/ShowAdminPanel)");
  Json dump = Dump();
  EXPECT_THAT(Buttons(dump), Contains("AdminPanel/closeButton"));
  EXPECT_EQ(dump["timeScale"], 0.0);
  Play("key F1");
  dump = Dump();
  EXPECT_THAT(Buttons(dump), Not(Contains("AdminPanel/closeButton")));
  EXPECT_EQ(dump["timeScale"], 1.0);

  // Closed by its own button, it leaves the console open and the game standing.
  Play(R"(
      key F1
      tap DebugConsole/ShowAdminPanel
      tap AdminPanel/closeButton)");
  dump = Dump();
  EXPECT_THAT(Buttons(dump), Contains("DebugConsole/closeButton"));
  EXPECT_EQ(dump["timeScale"], 0.0);
}

// The tester key J counts 200 kills, which is enough experience for level 10 at once.
TEST_F(GameFlowTest, ALevelUpPopupForEachLevelThenTheStoreOnTheLatestVeteranSkin) {
  ASSERT_NO_FATAL_FAILURE(Launch());
  EXPECT_THAT(ReachLevelTenAndCloseTheLevelUps(),
              testing::ElementsAre("2", "3", "4", "veteran", "6", "7", "8", "9", "veteran"));

  const Json dump = Dump();
  EXPECT_EQ(dump["prefs"]["PlayerLevel"], 10);
  EXPECT_EQ(dump["prefs"]["OwnedCoin"], 50 + 9 * 200);
  EXPECT_EQ(dump["texts"]["CurrencyHudWidget/currencyAmountText"], std::to_string(50 + 9 * 200));
  EXPECT_EQ(dump["prefs"]["UnlockedSkinIDs"], "1000_1001");
  EXPECT_EQ(dump["prefs"]["SelectedSkinID"], 1001);
  EXPECT_THAT(Buttons(dump), Contains("SkinsPopup/closeButton"));
  EXPECT_THAT(Buttons(dump), Contains("SkinStoreItem[1000]/useButton"));
  EXPECT_FALSE(dump["texts"].contains("SkinStoreItem[4]/coinPriceText"));
}

// Skins 1 to 3 are for an ad, and gather behind the free one, the last made first.
TEST_F(GameFlowTest, TheStoreListsTheSkinsForAnAdFirstAndSellsTheOthers) {
  ASSERT_NO_FATAL_FAILURE(Launch());
  Play(R"(
      tap MenuPanel/skinsButton
      wait 0.5)");
  const auto& store = *Runtime::Current().Game().FindComponent<SkinsPopup>(true);
  std::vector<std::string> order;
  for (const SceneObject* item : store.standardSkinsScrollRect->content->Object().Children()) {
    order.push_back(item->Name());
  }
  ASSERT_EQ(order.size(), 26u);
  EXPECT_THAT(std::vector(order.begin(), order.begin() + 6),
              testing::ElementsAre("SkinStoreItem[0]", "SkinStoreItem[3]", "SkinStoreItem[2]",
                                   "SkinStoreItem[1]", "SkinStoreItem[4]", "SkinStoreItem[5]"));
  const Json dump = Dump();
  EXPECT_THAT(Buttons(dump), Contains("SkinStoreItem[3]/rewardedButton"));
  EXPECT_THAT(Buttons(dump), Contains("SkinStoreItem[4]/buyButton"));
  EXPECT_THAT(Buttons(dump), Not(Contains("SkinStoreItem[0]/useButton")));
  EXPECT_EQ(dump["texts"]["SkinStoreItem[4]/coinPriceText"], "100");
}

// Asked once, at the first match end from level 3 on, in place of that match's interstitial.
TEST_F(GameFlowTest, TheRatingRequestTakesThePlaceOfOneInterstitial) {
  // So that the ads' own pacing lets the second match's interstitial through.
  ASSERT_NO_FATAL_FAILURE(Launch([] { sdk::ZividiruvAVERemoteConfigs::InterstitialCooldown = 0; }));
  PlayerData::SetPlayerLevel(3);
  test::JournalCapture journal(playtest->GetApplication().GetJournal());
  const auto playAMatch = [&] {
    Play(R"(
        tap MenuPanel/playButton
        wait 1
        key K
        wait 3)");
    ASSERT_EQ(Dump()["state"], "Menu");
  };

  ASSERT_NO_FATAL_FAILURE(playAMatch());
  EXPECT_THAT(journal.Calls("review"), Contains("RequestReviewFlow"));
  EXPECT_THAT(journal.Calls("ironsource"), Not(Contains("showInterstitial")));
  EXPECT_EQ(Dump()["prefs"]["RateUsPanelShown"], 1);

  if (std::ranges::count(Buttons(Dump()), "DoubleXpPopup/noThanksButton") > 0)
    Play("tap DoubleXpPopup/noThanksButton");
  journal.Clear();
  ASSERT_NO_FATAL_FAILURE(playAMatch());
  EXPECT_THAT(journal.Calls("review"), testing::IsEmpty());
  EXPECT_THAT(journal.Calls("ironsource"), Contains("showInterstitial"));
}

// The menu comes after one wait, or after a second one when the fetch of the remote values has not ended by
// then, whether or not it ends during it. A fetch that fails has ended.
TEST_F(GameFlowTest, TheLoadingScreenWaitsOnceMoreForLateRemoteValues) {
  const struct {
    const char* firebase;
    double menuAfter;
  } cases[] = {
      {R"({"FetchSeconds": 0.5})", 3},
      {R"({"FetchSeconds": 4})", 6},
      {R"({"FailFetch": true})", 3},
  };
  for (const auto& [firebase, menuAfter] : cases) {
    playtest.reset();
    const auto settings =
        folder.Write("settings.json", fmt::format(R"({{"Desktop": {{"Firebase": {}}}}})", firebase));
    playtest.emplace(Options{.seed = 1, .dataDir = folder.Path() / "data", .settings = settings}, out);
    double waited = 0;
    while (Dump()["state"] != "Menu" && waited < 10) {
      Play("wait 0.1");
      waited += 0.1;
    }
    EXPECT_NEAR(waited, menuAfter, 0.25) << firebase;
  }
}

TEST_F(GameFlowTest, WithoutTheHalfTimeWarningTheClockRunsOutOverAnOpenRevivePopup) {
  ASSERT_NO_FATAL_FAILURE(Launch([] { SetPlainTimedMode(20); }));
  Play(R"(
      tap MenuPanel/playButton
      wait 0.5
      tap GameplayPanel/ghostBoosterButton)");
  bool warned = false;
  bool stood = false;
  Json dump = WaitFor(
      [&](const Json& dump) {
        warned |= Shows(dump, "HALF TIME");
        stood |= dump["timeScale"] != 1.0;
        return dump["texts"]["CountdownClockExtendedWidget/timerText"] == "2";
      },
      20);
  EXPECT_FALSE(warned);
  EXPECT_FALSE(stood);

  Play(R"(
      key K
      wait 0.5)");
  EXPECT_THAT(Buttons(Dump()), Contains("RevivePopup/noThanksButton"));
  dump = WaitFor([](const Json& dump) { return Shows(dump, "Time is up!"); }, 2);
  EXPECT_THAT(Buttons(dump), Not(Contains("RevivePopup/noThanksButton")));
  EXPECT_TRUE((*Player(dump))["dead"]);
  Play("wait 2.8");
  EXPECT_EQ(Dump()["state"], "Gameplay");
  Play("wait 0.4");
  EXPECT_EQ(Dump()["state"], "Menu");
}

TEST_F(GameFlowTest, WithNoReviveOffersThePlayerComesBackAtOnceForFree) {
  ASSERT_NO_FATAL_FAILURE(Launch([] {
    SetPlainTimedMode(180);
    RemoteConfigs::TimedModeReviveOffers = "";
  }));
  Play(R"(
      tap MenuPanel/playButton
      wait 1
      key K)");
  const Json dump = Dump();
  ASSERT_NE(Player(dump), nullptr);
  EXPECT_FALSE((*Player(dump))["dead"]);
  EXPECT_EQ((*Player(dump))["length"], 80);
  EXPECT_EQ(dump["prefs"].value("OwnedCoin", 50), 50);
  EXPECT_THAT(Buttons(dump), Not(Contains("RevivePopup/noThanksButton")));
  EXPECT_THAT(Buttons(dump), Contains("GameplayPanel/dashButton"));
}

// A snake's label is hidden while it is dead, back when it revives, and gone with the snake.
TEST_F(GameFlowTest, ANameLabelLivesAsLongAsItsSnake) {
  ASSERT_NO_FATAL_FAILURE(Launch([] { SetPlainTimedMode(10); }));
  Play(R"(
      tap MenuPanel/playButton
      wait 1)");
  const Snake* player = GameManager::Instance()->gameplayController->MainPlayerSnake();
  ASSERT_NE(player, nullptr);
  const auto labelOf = [](const Snake* snake) -> const SceneObject* {
    for (const auto* label :
         Runtime::Current().Game().Root().GetComponentsInChildren<PlayerNameTextWidget>(true))
      if (label->GetSnake() == snake) return &label->Object();
    return nullptr;
  };
  ASSERT_NE(labelOf(player), nullptr);
  EXPECT_TRUE(labelOf(player)->IsActive());
  EXPECT_EQ(Dump()["texts"]["PlayerNameTextWidget/NameText"], "VORAVELLE");

  Play("key K");
  ASSERT_NE(labelOf(player), nullptr);
  EXPECT_FALSE(labelOf(player)->IsActive());
  Play(R"(
      tap RevivePopup/noThanksButton
      wait 0.5)");
  ASSERT_NE(labelOf(player), nullptr);
  EXPECT_TRUE(labelOf(player)->IsActive());
  EXPECT_EQ(Dump()["texts"]["PlayerNameTextWidget/NameText"], "VORAVELLE");

  // One label for each snake there is, and none for the player's once the match is over.
  WaitFor([](const Json& dump) { return dump["state"] == "Menu"; }, 15);
  const auto& snakes = GameManager::Instance()->gameplayController->AllSnakes();
  EXPECT_EQ(Runtime::Current().Game().Root().GetComponentsInChildren<PlayerNameTextWidget>(true).size(),
            snakes.size());
  EXPECT_EQ(labelOf(nullptr), nullptr);
}

// Of the nine levels, only the last shows its popup and grants its coins; the skins of the others still
// unlock.
TEST_F(GameFlowTest, WhenOnlyTheLastLevelCountsOnePopupGrantsTheCoins) {
  ASSERT_NO_FATAL_FAILURE(Launch([] { RemoteConfigs::OnlyProcessLastLevelRewards = true; }));
  EXPECT_THAT(ReachLevelTenAndCloseTheLevelUps(), testing::ElementsAre("veteran"));
  const Json dump = Dump();
  EXPECT_EQ(dump["prefs"]["PlayerLevel"], 10);
  EXPECT_EQ(dump["prefs"]["OwnedCoin"], 50 + 200);
  EXPECT_EQ(dump["texts"]["CurrencyHudWidget/currencyAmountText"], "250");
  EXPECT_EQ(dump["prefs"]["UnlockedSkinIDs"], "1000_1001");
  EXPECT_THAT(Buttons(dump), Contains("SkinStoreItem[1000]/useButton"));
}

// With no audio ad to be had, each request of the match's routine is logged as a miss. The first comes as
// the match starts, the next after the frequency's wait, but never sooner than 30 s.
TEST_F(GameFlowTest, SkippableAudioAdsAreAskedForAtTheirFrequencyAndNoMoreOftenThanEvery30Seconds) {
  settings = folder.Write("settings.json",
                          R"({"Desktop": {"AudioMob": {"NoFill": true}, "Odeeo": {"NoFill": true}}})");
  const auto requests = [this] { return log.Count("not any ready audio ad platform"); };
  for (const auto& [frequency, wait] : {std::pair{10, 30.0}, std::pair{45, 45.0}}) {
    ASSERT_NO_FATAL_FAILURE(Launch([frequency] {
      RemoteConfigs::ShowAudioSkippable = true;
      RemoteConfigs::AudioSkippableAdFrequency = frequency;
    }));
    log.Clear();
    Play("tap MenuPanel/playButton");
    EXPECT_EQ(requests(), 1) << frequency;
    // Nothing can end the match meanwhile.
    GameManager::Instance()->gameplayController->SetSafeMode(true);
    Play(fmt::format("wait {}", wait - 0.5));
    EXPECT_EQ(requests(), 1) << frequency;
    Play("wait 1");
    EXPECT_EQ(requests(), 2) << frequency;
    ASSERT_EQ(Dump()["state"], "Gameplay");
  }
}

}  // namespace
}  // namespace voravelle
