// The game as a user starts it with --remote-config.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/io/json.h"
#include "support/process/child_process.h"

namespace vantorel::test {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using testing::HasSubstr;

class RemoteConfigFlagTest : public testing::Test {
 protected:
  // The dump at the end of the script, from a first launch.
  Json Play(const fs::path& remoteConfig, const std::string& script, const std::string& data) {
    // `data` names both the data folder and the script, so each call in a test needs its own name
    // to count as a first launch. The whole output is parsed as one JSON value, so the script must
    // dump exactly once.
    ChildProcess playtest({ProgramPath("playtest"), "--data-dir", folder.Path() / data, "--remote-config",
                           remoteConfig, folder.Write(data + ".script", script)});
    EXPECT_EQ(playtest.Wait(), 0) << playtest.Errors();
    // Kept for the test that looks for a warning; each call overwrites it.
    errors = playtest.Errors();
    return Json::parse(playtest.Output());
  }

  TempFolder folder;
  std::string errors;
};

TEST_F(RemoteConfigFlagTest, TheShippedExampleStartsTheTimedMode) {
  const fs::path example =
      fs::path(ProgramPath("playtest")).parent_path() / "assets/examples/timed_mode.json";
  const Json dump = Play(example, "wait 4\ntap MenuPanel/playButton\nwait 1\ndump\n", "timed");
  EXPECT_TRUE(dump["texts"].contains("TimedModeLobbyPopup/title")) << dump["texts"];

  // The same script with an empty configuration is the control: no lobby, straight into the match.
  const Json standard =
      Play(folder.Write("none.json", "{}"), "wait 4\ntap MenuPanel/playButton\nwait 1\ndump\n", "standard");
  EXPECT_FALSE(standard["texts"].contains("TimedModeLobbyPopup/title"));
  EXPECT_EQ(standard["state"], "Gameplay");
}

TEST_F(RemoteConfigFlagTest, PricesChangeAndAValueOfTheWrongFormChangesOnlyItsOwnKey) {
  // Item 4 gets its price of 250 from "4.250", index and price around a dot. "many" is no number,
  // so item 5, which the list does not name, stays at 200, and the good key still counts.
  const fs::path keys =
      folder.Write("keys.json", R"({"StandardSkinPriceList": "4.250", "DefaultStandardSkinPrice": "many"})");
  const Json dump = Play(keys, "wait 4\ntap MenuPanel/skinsButton\nwait 1\ndump\n", "prices");
  EXPECT_EQ(dump["texts"]["SkinStoreItem[4]/coinPriceText"], "250");
  EXPECT_EQ(dump["texts"]["SkinStoreItem[5]/coinPriceText"], "200");
  EXPECT_THAT(
      errors,
      HasSubstr("\"DefaultStandardSkinPrice value is not valid which coming from Firebase. Value : many"));
}

TEST_F(RemoteConfigFlagTest, AShortTimedMatchShowsInEachAnalyticsServicesOwnWords) {
  // A 5-second match without a lobby leaves ample room in the script's last wait of 20 seconds.
  const fs::path keys = folder.Write(
      "short.json",
      R"({"ActiveGameModeIndex": 1, "TimedModeGameDuration": 5, "TimedModeLobbyEnabled": false})");
  const fs::path journal = folder.Path() / "journal";
  // Not through `Play`, which passes no journal and would try to parse a dump that this script
  // never asks for.
  ChildProcess playtest({ProgramPath("playtest"), "--data-dir", folder.Path() / "match", "--journal", journal,
                         "--remote-config", keys,
                         folder.Write("match.script", "wait 4\ntap MenuPanel/playButton\nwait 20\n")});
  ASSERT_EQ(playtest.Wait(), 0) << playtest.Errors();
  const std::string lines = folder.Read("journal");
  // One event in three forms: Firebase takes a name and parameters, Facebook has a null between
  // them, and GameAnalytics joins name and mode with a colon.
  for (
      const char* line : {
          R"({"service":"firebase_analytics","call":"LogEvent","args":["GameCount",{"GameMode":"TimedGameMode"}]})",
          R"({"service":"facebook","call":"LogAppEvent","args":["GameCount",null,{"GameMode":"TimedGameMode"}]})",
          R"({"service":"gameanalytics","call":"NewDesignEvent","args":["GameCount:TimedGameMode",null,null]})",
      }) {
    EXPECT_THAT(lines, HasSubstr(line));
  }
}

}  // namespace
}  // namespace vantorel::test
