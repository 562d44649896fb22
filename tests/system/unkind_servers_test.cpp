// The whole game against servers that hang, answer garbage or drop the connection: no frame waits for them,
// and quitting does not either.
#include <chrono>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "playtest/playtest.h"
#include "support/http/loopback_server.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace voravelle {
namespace {

namespace test = vantorel::test;
using Fault = test::LoopbackServer::Reply::Fault;
using Clock = std::chrono::steady_clock;

// Far more than a frame takes here, even under the sanitizers, and far less than any request's time-out.
constexpr std::chrono::milliseconds Stall{250};
constexpr std::chrono::seconds LongestQuit{2};

struct Unkindness {
  const char* name;
  test::LoopbackServer::Reply reply;
};

const Unkindness Unkindnesses[] = {
    {"hangs", {.fault = Fault::Hang}},
    {"drops the connection", {.body = std::string(4096, 'x'), .fault = Fault::Drop}},
    {"answers garbage",
     {.status = 200, .body = "\x89garbage{{\"not\": json", .headers = {{"Content-Type", "text/html"}}}},
    {"fails", {.status = 503, .body = "busy"}},
};

void PrintTo(const Unkindness& unkindness, std::ostream* out) { *out << unkindness.name; }

class UnkindServersTest : public testing::TestWithParam<Unkindness> {
 protected:
  // Every address that the game may call points at the same server, and the in-house analytics client runs.
  std::string Settings() const {
    return fmt::format(
        R"({{"isActiveThrenvia": true, "Endpoints": {{"AnalyticsConfig": "{0}", "RecordStream": "{1}", "IdentityPool": "{2}",
                          "ImpressionReport": "{3}", "GdprLookup": "{4}"}}}})",
        server.Url("/config"), server.Url("/stream"), server.Url("/identity"), server.Url("/impression"),
        server.Url("/gdpr"));
  }

  // Runs the command in real time, frame by frame, and gives the longest frame.
  Clock::duration Run(Playtest& playtest, std::string_view command, double seconds = 0) {
    const auto start = Clock::now();
    playtest.Execute(command);
    Clock::duration longest = Clock::now() - start;
    for (int frame = 1; frame <= seconds * 60; ++frame) {
      std::this_thread::sleep_until(start + frame * std::chrono::microseconds(16667));
      const auto before = Clock::now();
      playtest.Step();
      longest = std::max(longest, Clock::now() - before);
    }
    return longest;
  }

  test::LoopbackServer server;
  test::LogCapture log;
  test::TempFolder folder;
  std::stringstream out;
};

TEST_P(UnkindServersTest, NoFrameWaitsAndQuittingIsQuick) {
  server.SetReply(GetParam().reply);
  const Options options{
      .seed = 1, .dataDir = folder.Path() / "data", .settings = folder.Write("settings.json", Settings())};
  auto playtest = std::make_unique<Playtest>(options, out);

  Clock::duration longest = Run(*playtest, "wait 0.1", 6);
  // A rewarded ad, whose impression is reported.
  longest = std::max(longest, Run(*playtest, "tap MenuPanel/freeCoinButton", 4));
  longest = std::max(longest, Run(*playtest, "tap PlaceholderAd/closeButton", 2));
  longest = std::max(longest, Run(*playtest, "background", 1));
  longest = std::max(longest, Run(*playtest, "foreground", 1));
  EXPECT_LT(longest, Stall) << GetParam().name;
  std::set<std::string> asked;
  for (const auto& request : server.Requests()) asked.insert(request.path);
  EXPECT_THAT(asked, testing::IsSupersetOf({"/gdpr", "/impression/", "/config"}));

  const auto quitting = Clock::now();
  playtest.reset();
  EXPECT_LT(Clock::now() - quitting, LongestQuit) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Servers, UnkindServersTest, testing::ValuesIn(Unkindnesses), [](const auto& info) {
  std::string name = info.param.name;
  std::erase(name, ' ');
  return name;
});

}  // namespace
}  // namespace voravelle
