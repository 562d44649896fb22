// A normal run on the shipped settings: it contacts nobody, and has nothing to complain of.
#include <fstream>

#include <gmock/gmock.h>

#include "support/process/child_process.h"

namespace vantorel::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// A match, a rewarded ad, and a trip to the background, where the notifications are queued.
constexpr const char* NormalRun =
    "wait 5\ntap MenuPanel/freeCoinButton\nwait 4\ntap PlaceholderAd/closeButton\nwait 2\n"
    "tap FreeCoinNotificationPopup/noThanksButton\nwait 1\ntap MenuPanel/playButton\nwait 20\n"
    "background\nwait 2\nforeground\nwait 3\n";

TEST(QuietRunTest, TheShippedSettingsOpenNoConnectionAndLogNoError) {
  TempFolder folder;
  const std::string trace = folder.Path() / "trace";
  // Every socket that the game or one of its threads asks for, whatever its kind.
  ChildProcess game({"strace", "-f", "-qq", "-e", "trace=socket,connect", "-o", trace,
                     ProgramPath("playtest"), "--data-dir", folder.Path() / "data"},
                    // The leak checker cannot work under a tracer.
                    {.environment = {{"ASAN_OPTIONS", "detect_leaks=0"}}, .input = NormalRun});
  ASSERT_EQ(game.Wait(), 0) << game.Errors();
  std::ifstream calls(trace);
  for (std::string line; std::getline(calls, line);) {
    EXPECT_THAT(line, Not(HasSubstr("AF_INET")));
  }
  EXPECT_THAT(game.Errors(), Not(HasSubstr("rror")));
}

}  // namespace
}  // namespace vantorel::test
