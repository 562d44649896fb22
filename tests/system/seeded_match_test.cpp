// One seed and one input give one match, with the analytics client on and its servers answering late: when
// an answer arrives must not change what the game draws from its seeded sequence.
#include <chrono>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/progress/remote_configs.h"
#include "playtest/dump.h"
#include "playtest/playtest.h"
#include "support/analytics/stream_servers.h"
#include "support/http/loopback_server.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace voravelle {
namespace {

using engine::Json;
namespace test = vantorel::test;
using Reply = test::LoopbackServer::Reply;

// The menu and a match, in real time so that the network has its turn.
constexpr std::string_view Script = R"(
    realtime 4
    tap MenuPanel/playButton
    realtime 5)";

class SeededMatchTest : public testing::Test {
 protected:
  ~SeededMatchTest() override { RemoteConfigs::Keys.ResetToDefaults(); }

  struct Played {
    Json snakes;
    size_t configRequests = 0;
    size_t pings = 0;
    size_t streamRequests = 0;
  };

  // Every server waits that long before it answers. The configuration comes at the fourth request, and the
  // identity pool and the stream only ever answer 503, so that the client waits between its tries.
  Played PlayWithServersThatAnswerAfter(std::chrono::milliseconds late, const std::string& name) {
    test::ConfigServers servers(2);
    const std::string config = servers.Config().dump();
    int configRequests = 0;
    servers.config.SetHandler([&](const test::LoopbackServer::Request&) {
      std::this_thread::sleep_for(late);
      return ++configRequests <= 3 ? Reply{.status = 503} : Reply{.body = config};
    });
    for (auto& ping : servers.pings) {
      ping->SetHandler([late](const test::LoopbackServer::Request&) {
        std::this_thread::sleep_for(late);
        return Reply{};
      });
    }
    test::LoopbackServer busy([late](const test::LoopbackServer::Request&) {
      std::this_thread::sleep_for(late);
      return Reply{.status = 503, .body = R"({"__type": "InternalFailure"})"};
    });
    const std::string settings = fmt::format(
        R"({{"isActiveThrenvia": true,
             "Endpoints": {{"AnalyticsConfig": "{}", "RecordStream": "{}", "IdentityPool": "{}"}}}})",
        servers.config.Url("/"), busy.Url("/stream"), busy.Url("/identity"));
    std::stringstream out;
    {
      Playtest playtest(
          {.seed = 1, .dataDir = folder.Path() / name, .settings = folder.Write(name + ".json", settings)},
          out);
      std::istringstream lines{std::string(Script)};
      playtest.Run(lines);
      EXPECT_EQ(Dump()["state"], "Gameplay");
      out.str("");
      playtest.Execute("dump");
    }
    RemoteConfigs::Keys.ResetToDefaults();
    Played played{.snakes = Json::parse(out.str())["snakes"],
                  .configRequests = servers.config.Requests().size(),
                  .streamRequests = busy.Requests().size()};
    for (const auto& ping : servers.pings) played.pings += ping->Requests().size();
    return played;
  }

  test::LogCapture log;
  test::TempFolder folder;
};

TEST_F(SeededMatchTest, ServersThatAnswerLaterChangeNothingInTheMatch) {
  // With the sooner servers the client has its configuration and its region before the menu shows; with the
  // later ones it still waits between tries, and pings, while the match runs.
  const Played soon = PlayWithServersThatAnswerAfter(std::chrono::milliseconds(20), "soon");
  const Played late = PlayWithServersThatAnswerAfter(std::chrono::milliseconds(1200), "late");
  // Both runs made the client wait between tries, ping and retry the stream.
  for (const Played* played : {&soon, &late}) {
    EXPECT_EQ(played->configRequests, 4u);
    EXPECT_EQ(played->pings, 2u);
    EXPECT_GE(played->streamRequests, 2u);
  }
  ASSERT_GT(soon.snakes.size(), 1u);
  EXPECT_EQ(soon.snakes, late.snakes);
}

}  // namespace
}  // namespace voravelle
