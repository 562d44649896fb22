// The whole game against servers that hang, answer garbage or drop the connection: no frame waits for them,
// and quitting does not either.
//
// The server holds every request back until the game has run a few frames since it arrived, or has quit. A
// frame that waited for the answer would hold back the very frames that release it: the hold then ends at
// its bound and is counted. No frame is timed, so a busy machine cannot fail the test; a wait that ends by
// the request's own time-out goes unseen only where that time-out is shorter than the bound.
#include <chrono>
#include <condition_variable>
#include <mutex>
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

constexpr int HeldFrames = 3;
// Only ends a hold that has already failed: far longer than a few frames take even under the sanitizers on a
// busy machine, and shorter than the requests' usual time-out of 10 s.
constexpr std::chrono::seconds HoldBound{5};

// How far the game has come, as the server's threads see it.
class Progress {
 public:
  void Advance() {
    {
      const std::lock_guard lock(_mutex);
      ++_frames;
    }
    _changed.notify_all();
  }
  void Quit() {
    {
      const std::lock_guard lock(_mutex);
      _quit = true;
    }
    _changed.notify_all();
  }
  // Holds the caller until the game has run HeldFrames more frames, or has quit; a hold that reaches the
  // bound is counted.
  void HoldBack() {
    std::unique_lock lock(_mutex);
    const int until = _frames + HeldFrames;
    const bool released = _changed.wait_for(lock, HoldBound, [&] { return _quit || _frames >= until; });
    if (!released) ++_starved;
  }
  int Starved() const {
    const std::lock_guard lock(_mutex);
    return _starved;
  }

 private:
  mutable std::mutex _mutex;
  std::condition_variable _changed;
  int _frames = 0;
  bool _quit = false;
  int _starved = 0;
};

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

  // Runs the command, then the frames at the wall clock's pace, so that the network has time to answer.
  void Run(Playtest& playtest, std::string_view command, double seconds = 0) {
    const auto start = std::chrono::steady_clock::now();
    playtest.Execute(command);
    progress.Advance();
    for (int frame = 1; frame <= seconds * 60; ++frame) {
      std::this_thread::sleep_until(start + frame * std::chrono::microseconds(16667));
      playtest.Step();
      progress.Advance();
    }
  }

  Progress progress;
  test::LoopbackServer server;
  test::LogCapture log;
  test::TempFolder folder;
  std::stringstream out;
};

TEST_P(UnkindServersTest, NoFrameWaitsAndQuittingIsQuick) {
  test::LoopbackServer::Reply reply = GetParam().reply;
  reply.hold = [this] { progress.HoldBack(); };
  server.SetReply(reply);
  const Options options{
      .seed = 1, .dataDir = folder.Path() / "data", .settings = folder.Write("settings.json", Settings())};
  auto playtest = std::make_unique<Playtest>(options, out);

  Run(*playtest, "wait 0.1", 6);
  // A rewarded ad, whose impression is reported.
  Run(*playtest, "tap MenuPanel/freeCoinButton", 4);
  Run(*playtest, "tap PlaceholderAd/closeButton", 2);
  Run(*playtest, "background", 1);
  Run(*playtest, "foreground", 1);
  const int starved = progress.Starved();
  EXPECT_EQ(starved, 0) << GetParam().name << ": a frame waited for the server";
  std::set<std::string> asked;
  for (const auto& request : server.Requests()) asked.insert(request.path);
  EXPECT_THAT(asked, testing::IsSupersetOf({"/gdpr", "/impression/", "/config"}));

  // Requests still held are let go only once the game has quit.
  playtest.reset();
  progress.Quit();
  EXPECT_EQ(progress.Starved(), starved) << GetParam().name << ": quitting waited for the server";
}

INSTANTIATE_TEST_SUITE_P(Servers, UnkindServersTest, testing::ValuesIn(Unkindnesses), [](const auto& info) {
  std::string name = info.param.name;
  std::erase(name, ' ');
  return name;
});

}  // namespace
}  // namespace voravelle
