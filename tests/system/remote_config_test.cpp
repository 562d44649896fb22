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
    ChildProcess playtest({ProgramPath("playtest"), "--data-dir", folder.Path() / data, "--remote-config",
                           remoteConfig, folder.Write(data + ".script", script)});
    EXPECT_EQ(playtest.Wait(), 0) << playtest.Errors();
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

  const Json standard =
      Play(folder.Write("none.json", "{}"), "wait 4\ntap MenuPanel/playButton\nwait 1\ndump\n", "standard");
  EXPECT_FALSE(standard["texts"].contains("TimedModeLobbyPopup/title"));
  EXPECT_EQ(standard["state"], "Gameplay");
}

TEST_F(RemoteConfigFlagTest, PricesChangeAndAValueOfTheWrongFormChangesOnlyItsOwnKey) {
  const fs::path keys =
      folder.Write("keys.json", R"({"StandardSkinPriceList": "4.250", "DefaultStandardSkinPrice": "many"})");
  const Json dump = Play(keys, "wait 4\ntap MenuPanel/skinsButton\nwait 1\ndump\n", "prices");
  EXPECT_EQ(dump["texts"]["SkinStoreItem[4]/coinPriceText"], "250");
  EXPECT_EQ(dump["texts"]["SkinStoreItem[5]/coinPriceText"], "200");
  EXPECT_THAT(
      errors,
      HasSubstr("\"DefaultStandardSkinPrice value is not valid which coming from Firebase. Value : many"));
}

}  // namespace
}  // namespace vantorel::test
