// The built programs, run as a user would run them.
#include <csignal>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/host/sdl_rasteriser.h"
#include "engine/io/json.h"
#include "engine/render/rasteriser.h"
#include "support/process/virtual_display.h"

namespace vantorel::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class ProgramTest : public testing::Test {
 protected:
  // Puts the program's path and a data folder inside the test's own folder ahead of `flags`. The
  // path is the first element, which the test with the moved program relies on.
  std::vector<std::string> Command(std::string_view program, std::vector<std::string> flags = {}) const {
    flags.insert(flags.begin(), {ProgramPath(program), "--data-dir", folder.Path() / "data"});
    return flags;
  }

  // Waits for the exit before reading the errors, then wants exactly one line that contains
  // `cause`. A second line, such as a stray warning, fails the check too.
  static void ExpectFailure(ChildProcess& program, int status, const std::string& cause) {
    EXPECT_EQ(program.Wait(), status) << cause;
    EXPECT_THAT(program.Errors(), HasSubstr(cause));
    EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
  }

  TempFolder folder;
  // Empties the variables that would lead to an X11 or Wayland display or choose SDL's video
  // driver.
  const ChildProcess::Setup noDisplay{{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}}};
};

TEST_F(ProgramTest, TheGameOpensItsWindowTakesAClickAndCloses) {
  const VirtualDisplay display;
  ChildProcess game(Command("voravelle", {"--size", "800x450"}), display.ClientSetup());
  const std::string window = display.FindWindow("Voravelle");
  EXPECT_THAT(display.Do("getwindowgeometry " + window), HasSubstr("800x450"));
  // A click in the middle of the 800x450 window; the pause gives the game time to fall over before
  // `IsRunning` is asked.
  display.Do("mousemove --window " + window + " 400 225 click 1 sleep 0.5");
  EXPECT_TRUE(game.IsRunning());
  display.AskToClose(window);
  EXPECT_EQ(game.Wait(), 0) << game.Errors();
  EXPECT_THAT(game.Errors(), Not(HasSubstr("Exception")));
}

TEST_F(ProgramTest, ASecondCopyIsTurnedAwayUntilSigtermHasQuitTheFirst) {
  const VirtualDisplay display;
  ChildProcess first(Command("voravelle"), display.ClientSetup());
  // By the time its window is there, the first copy is expected to hold the data folder; without
  // this wait the second might get it first.
  display.FindWindow("Voravelle");
  // The second copy must give up before it touches its journal, so the old content has to survive.
  const fs::path journal = folder.Write("journal", "kept");
  ChildProcess second(Command("voravelle", {"--journal", journal}), display.ClientSetup());
  ExpectFailure(second, 1, folder.Path() / "data");
  EXPECT_EQ(folder.Read("journal"), "kept");

  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(), 0) << first.Errors();
  EXPECT_EQ(ChildProcess(Command("playtest")).Wait(), 0);
}

TEST_F(ProgramTest, AStartThatFailsIsOneLineThatNamesTheCause) {
  // Status 2 stands for a command line that cannot be read, status 1 for a start that fails later.
  // These runs have no display, so a case with another cause also shows that its check comes
  // before the window is opened.
  const std::tuple<std::vector<std::string>, int, std::string> cases[] = {
      {{"--frobnicate"}, 2, "--frobnicate"},
      {{"--size", "1280"}, 2, "--size"},
      {{"--size", "0x720"}, 2, "--size"},
      {{"--seed", "-1"}, 2, "--seed"},
      {{"--journal", ""}, 2, "--journal"},
      {{"--settings", "absent.json"}, 1, "absent.json"},
      {{"--settings", folder.Write("broken.json", "{\n,")}, 1, "broken.json"},
      {{"--remote-config", folder.Write("list.json", "[]")}, 1, "list.json"},
      {{"--remote-config", "absent-keys.json"}, 1, "absent-keys.json: no such file"},
      {{"--journal", "/no/such/folder/journal"}, 1, "/no/such/folder/journal"},
      {{}, 1, "no display"},
  };
  for (const auto& [flags, status, cause] : cases) {
    ChildProcess game(Command("voravelle", flags), noDisplay);
    ExpectFailure(game, status, cause);
  }

  ChildProcess withoutFonts(Command("voravelle"), {{{"XDG_DATA_DIRS", "/none"}, {"XDG_DATA_HOME", "/none"}}});
  ExpectFailure(withoutFonts, 1, "fonts-league-spartan");

  std::vector<std::string> moved = Command("voravelle");
  moved.front() = folder.Path() / "voravelle";
  // Only the executable is copied, and assets are looked for beside it, so the message must name
  // the missing folder next to the copy.
  fs::copy_file(ProgramPath("voravelle"), moved.front());
  ChildProcess withoutAssets(moved, noDisplay);
  ExpectFailure(withoutAssets, 1, folder.Path() / "assets");
}

TEST_F(ProgramTest, HelpAndVersionTouchNoData) {
  for (const auto& [flag, answer] : {std::pair{"--help", "--remote-config"}, {"--version", "voravelle 1."}}) {
    ChildProcess game(Command("voravelle", {flag}), noDisplay);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Output(), HasSubstr(answer));
  }
  EXPECT_FALSE(fs::exists(folder.Path() / "data"));
}

TEST_F(ProgramTest, PlaytestRunsAScriptWithNoDisplay) {
  folder.Write("data/preferences.json", R"({"Probe": 3})");
  const std::string shot = folder.Path() / "a shot.png";
  // One script with the awkward forms: a remark on its own line, a blank line, a remark behind a
  // command, a CRLF ending, a path with a space and a last line without a newline.
  const fs::path script = folder.Write("script", "# Look.\n\nwait 0.1  # briefly\r\nshot " + shot + "\ndump");
  ChildProcess playtest(Command("playtest", {"--size", "512x256", script}), noDisplay);
  ASSERT_EQ(playtest.Wait(), 0) << playtest.Errors();
  EXPECT_EQ(engine::Json::parse(playtest.Output())["prefs"]["Probe"], 3);
  // A PNG has an 8-byte signature and a 4-byte length before "IHDR", then width and height as
  // big-endian 32-bit numbers: 512 is 00 00 02 00 and 256 is 00 00 01 00. The explicit length 12
  // keeps the string from ending at the first zero byte.
  EXPECT_EQ(folder.Read("a shot.png").substr(12, 12), std::string("IHDR\0\0\2\0\0\0\1\0", 12));
}

TEST_F(ProgramTest, PlaytestStopsAtTheFirstCommandThatFails) {
  // Without a script path the commands come from standard input. A dump is one line, so a single
  // newline in the output shows that the third command never ran.
  ChildProcess playtest(Command("playtest"), {.input = "dump\ntap Nobody/button\ndump\n"});
  EXPECT_EQ(playtest.Wait(), 1);
  EXPECT_EQ(std::ranges::count(playtest.Output(), '\n'), 1);
  EXPECT_THAT(playtest.Errors(), HasSubstr("line 2: tap Nobody/button: there is no object"));
}

TEST_F(ProgramTest, PlaytestChecksTheModulesSettingsWithoutPlaying) {
  const std::string check = "Vantorel.ZividiruvAVE.Modules.GameAnalytics.GameAnalyticsIntegrationCheck: ";
  const std::tuple<std::vector<std::string>, int, std::string> cases[] = {
      // As shipped.
      {{}, 0, ""},
      {{"--settings", folder.Write("broken.json", R"({"SDKConfigs": {"GameAnalyticsAndroidGameKey": ""},
                                                      "Desktop": {"GameAnalytics": {"MissingSettings": true}}})")},
       1,
       "Error: " + check + "GameAnalytics Android Game Key can not be empty.\n" + "Error: " + check +
           "Resources/GameAnalytics/Settings is empty.\n"},
      {{"--settings", folder.Write("off.json", R"({"packageImportSettings": {"modules": []}})")},
       0,
       "Warning: " + check +
           "Dummy platform selected or integration control turned off. Please make sure the settings are "
           "correct.\n"},
  };
  // `flags` is copied, as the check's own flag is added to it. The output must match to the
  // letter; a warning alone leaves the status at 0, an error makes it 1.
  for (auto [flags, status, printed] : cases) {
    flags.push_back("--integration-check");
    ChildProcess playtest(Command("playtest", flags), noDisplay);
    EXPECT_EQ(playtest.Wait(), status) << playtest.Errors();
    EXPECT_EQ(playtest.Output(), printed);
  }
  EXPECT_FALSE(fs::exists(folder.Path() / "data"));
}

TEST_F(ProgramTest, TheWidgetGalleryDrawsAllItsPagesWithNoDisplay) {
  const std::string shot = folder.Path() / "gallery.png";
  ChildProcess gallery({ProgramPath("widget_gallery"), "--shot", shot, "--size", "960x540"}, noDisplay);
  ASSERT_EQ(gallery.Wait(), 0) << gallery.Errors();
  EXPECT_EQ(gallery.Errors(), "");

  // The test process decodes the picture itself and needs a rasteriser of its own for that.
  engine::InstallSdlRasteriser();
  const engine::Bitmap picture = engine::Rasteriser::Current().DecodeImage(folder.Read("gallery.png"));
  ASSERT_EQ(picture.Size(), engine::Vector2Int(960, 540));
  // Art, lettering and widgets, not a blank or a single panel.
  std::set<uint32_t> colors;
  for (int y = 0; y < picture.Size().y; y += 2) {
    for (int x = 0; x < picture.Size().x; x += 2) {
      const engine::Pixel pixel = picture.At(x, y);
      // Packs red, green and blue into one 24-bit key and drops alpha, so (255, 176, 32) becomes
      // 0xFFB020.
      colors.insert(uint32_t{pixel.r} << 16 | uint32_t{pixel.g} << 8 | pixel.b);
    }
  }
  EXPECT_GT(colors.size(), 500u);

  ChildProcess unknown({ProgramPath("widget_gallery"), "--shot", shot, "--page", "nothing"}, noDisplay);
  EXPECT_EQ(unknown.Wait(), 1);
  EXPECT_THAT(unknown.Errors(), HasSubstr("nothing"));
}

TEST_F(ProgramTest, TheWidgetGalleryOpensAWindowThatTakesDragsAndCloses) {
  const VirtualDisplay display;
  ChildProcess gallery({ProgramPath("widget_gallery"), "--page", "joystick", "--size", "960x540"},
                       display.ClientSetup());
  const std::string window = display.FindWindow("widget_gallery");
  // Presses in the middle, moves 40 right and 30 up, and holds for 0.2 seconds so that frames can
  // pass with the stick pushed before the release.
  display.Do("mousemove --window " + window + " 480 270 mousedown 1 mousemove --window " + window +
             " 520 240 sleep 0.2 mouseup 1 sleep 0.3");
  EXPECT_TRUE(gallery.IsRunning());
  display.AskToClose(window);
  EXPECT_EQ(gallery.Wait(), 0) << gallery.Errors();
  EXPECT_EQ(gallery.Errors(), "");
}

}  // namespace
}  // namespace vantorel::test
