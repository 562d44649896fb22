// Thousands of random taps, drags, keys, pauses and network changes on the whole game, in each mode. Whatever
// the player does, the game keeps a way forward, never goes below zero coins or boosters, and never leaves
// its time standing still.
#include <random>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/scene/runtime.h"
#include "game/progress/player_data.h"
#include "playtest/dump.h"
#include "playtest/playtest.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace voravelle {
namespace {

using vantorel::test::TempFolder;

constexpr int Actions = 20000;
// While an ad or the debug console has the game, time may stand still and nothing be tappable, but never
// for longer than this.
constexpr int LongestStillActions = 400;

// Not F1: the debug console is the testers', and its options reset the player on purpose.
constexpr const char* Keys[] = {"Left", "Right", "Up", "Down", "W",      "A",    "S",
                                "D",    "Space", "1",  "2",    "Escape", "Enter"};

class MonkeyTest : public testing::TestWithParam<const char*> {
 protected:
  std::string RandomAction(const engine::Json& dump) {
    const std::vector<std::string> buttons = dump["buttons"];
    const int kind = Pick(100);
    if (kind < 55 && !buttons.empty()) return "tap " + buttons[Pick(buttons.size())];
    if (kind < 65 && !buttons.empty()) {
      return fmt::format("drag {} {} {}", buttons[Pick(buttons.size())], Pick(400) - 200, Pick(400) - 200);
    }
    if (kind < 80) return std::string("key ") + Keys[Pick(std::size(Keys))];
    if (kind < 83) return Pick(2) ? "background" : "foreground";
    if (kind < 86) return Pick(3) ? "network on" : "network off";
    return fmt::format("wait {}", 0.1 * (1 + Pick(30)));
  }

  size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(_random); }

  TempFolder folder;
  vantorel::test::LogCapture log;

 private:
  std::mt19937 _random{11};
};

TEST_P(MonkeyTest, NoActionBreaksTheGame) {
  std::stringstream out;
  const Options options{
      .seed = 3, .dataDir = folder.Path() / "data", .remoteConfig = folder.Write("remote.json", GetParam())};
  Playtest playtest(options, out);
  playtest.Execute("wait 5");

  std::map<std::string, int> states;
  int stillFor = 0;
  int untappableFor = 0;
  std::string last;
  for (int action = 0; action < Actions; ++action) {
    const engine::Json dump = Dump();
    const std::string command = RandomAction(dump);
    ++states[dump["state"].get<std::string>()];
    SCOPED_TRACE(fmt::format("action {}: {} after {}", action, command, last));
    // A tap on something that hides or moves in the frame before may fail; that is the monkey's fault.
    try {
      playtest.Execute(command);
    } catch (const std::runtime_error&) {
    }
    last = command;

    ASSERT_GE(PlayerData::OwnedCoin(), 0);
    ASSERT_GE(PlayerData::OwnedGhostBoosterCount(), 0);
    ASSERT_GE(PlayerData::OwnedDoubleGrowBoosterCount(), 0);
    stillFor = engine::Time::Scale() == 0 ? stillFor + 1 : 0;
    ASSERT_LT(stillFor, LongestStillActions) << "the time scale is stuck at 0: " << Dump().dump();
    // Outside a match there is soon something to tap again: an ad that counts down has no button for a while.
    // In the background the game stands still, and so does the ad.
    const bool isStuck = dump["state"] == "Menu" && dump["buttons"].empty();
    if (!engine::Runtime::Current().IsInBackground()) untappableFor = isStuck ? untappableFor + 1 : 0;
    ASSERT_LT(untappableFor, LongestStillActions) << dump.dump();
  }

  // The monkey played matches, and spent a good share of its time in them: about three quarters in the
  // standard mode, and a quarter in the timed one, whose lobby and leaderboard come with every match.
  EXPECT_GT(states["Gameplay"], Actions / 10) << testing::PrintToString(states);
  EXPECT_GT(states["Menu"], 0);

  // From wherever it ended, the player gets back to the menu's play button.
  playtest.Execute("foreground");
  playtest.Execute("network on");
  for (int attempt = 0; attempt < 50; ++attempt) {
    const engine::Json dump = Dump();
    const std::vector<std::string> buttons = dump["buttons"];
    if (dump["state"] == "Menu" && std::ranges::count(buttons, "MenuPanel/playButton")) break;
    for (const std::string& button : buttons) {
      if (button.ends_with("closeButton") || button.ends_with("noThanksButton") ||
          button.ends_with("claimButton") || button.ends_with("backButton")) {
        playtest.Execute("tap " + button);
        break;
      }
    }
    playtest.Execute(Dump()["state"] == "Gameplay" ? "wait 30" : "wait 1");
  }
  EXPECT_THAT(Dump()["buttons"].get<std::vector<std::string>>(), testing::Contains("MenuPanel/playButton"));
  EXPECT_EQ(engine::Time::Scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, MonkeyTest,
                         testing::Values(R"({"ActiveGameModeIndex": 0})", R"({"ActiveGameModeIndex": 1})"),
                         [](const auto& info) { return info.index == 0 ? "Standard" : "Timed"; });

}  // namespace
}  // namespace voravelle
