// The game killed at random moments of a run that earns coins and spends them on a skin.
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/io/json.h"
#include "support/process/child_process.h"

namespace vantorel::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A rewarded ad pays 100 coins, and skin 4 costs 100 of them.
constexpr const char* EarnAndSpend =
    "wait 5\ntap MenuPanel/freeCoinButton\nwait 4\ntap PlaceholderAd/closeButton\nwait 2\n"
    "tap FreeCoinNotificationPopup/noThanksButton\nwait 1\ntap MenuPanel/skinsButton\nwait 1\n"
    "tap SkinStoreItem[4]/buyButton\nwait 2\n";
constexpr int StartingCoins = 50;
constexpr int Kills = 200;

bool OwnsSkin4(const engine::Json& prefs) {
  if (!prefs.contains("UnlockedSkinIDs")) return false;
  const std::string ids = "," + prefs["UnlockedSkinIDs"].get<std::string>() + ",";
  return ids.find(",4,") != std::string::npos;
}

TEST(KillTest, EveryKillLeavesAGameThatStartsWithWholePurchases) {
  TempFolder folder;
  const auto run = [&](const fs::path& data, const char* script) {
    return ChildProcess({ProgramPath("playtest"), "--data-dir", data}, {.input = script});
  };

  // How long a whole run takes here, so that the kills fall all over it.
  const auto start = Clock::now();
  ChildProcess whole = run(folder.Path() / "whole", EarnAndSpend);
  ASSERT_EQ(whole.Wait(), 0) << whole.Errors();
  const auto duration = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);

  std::mt19937 random(7);
  std::uniform_int_distribution<int64_t> moment(0, duration.count());
  std::map<std::pair<int, bool>, int> outcomes;
  for (int kill = 0; kill < Kills; ++kill) {
    const fs::path data = folder.Path() / "data";
    fs::remove_all(data);
    {
      ChildProcess victim = run(data, EarnAndSpend);
      std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
      victim.Signal(SIGKILL);
      victim.Wait();
    }
    ChildProcess next = run(data, "wait 5\ndump\n");
    ASSERT_EQ(next.Wait(), 0) << "kill " << kill << ": " << next.Errors();
    const engine::Json dump = engine::Json::parse(next.Output());
    ASSERT_EQ(dump["state"], "Menu") << "kill " << kill;

    const engine::Json& prefs = dump["prefs"];
    const int coins = prefs.value("OwnedCoin", StartingCoins);
    const bool owns = OwnsSkin4(prefs);
    // Before the ad, after it, or after the purchase; never a purchase without its price, or the reverse.
    ASSERT_TRUE((coins == StartingCoins && !owns) || (coins == StartingCoins + 100 && !owns) ||
                (coins == StartingCoins + 100 - 100 && owns && prefs.value("SelectedSkinID", -1) == 4))
        << "kill " << kill << ": " << prefs.dump();
    ++outcomes[{coins, owns}];
  }
  // The kills fell before, between and after the two steps.
  EXPECT_EQ(outcomes.size(), 3u) << testing::PrintToString(outcomes);
}

}  // namespace
}  // namespace vantorel::test
