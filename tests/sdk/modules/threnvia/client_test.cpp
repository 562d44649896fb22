/*
 * Drives the analytics client against loopback servers, from fetching and parsing the
 * configuration to choosing a region by ping, and then through Initialize, which needs all of
 * these. A test sets the replies, starts a coroutine through Run, which steps the engine until it
 * ends, and checks the result, the requests received and the log. Two kinds of failure are kept
 * apart: a single unusable field gives way to its default with a warning, while a reply that
 * cannot be a configuration fails as a whole.
 */
#include "sdk/modules/threnvia/client.h"

#include <atomic>
#include <chrono>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/analytics/stream_servers.h"
#include "support/engine_test.h"
#include "task_runner.h"

namespace vantorel::sdk::threnvia {
namespace {

using namespace engine;
using test::LoopbackServer;
using testing::HasSubstr;

class ClientTest : public test::EngineTest {
 protected:
  // Warnings have to pass the filter because tests count them. The level outlives the fixture, so
  // the destructor puts it back to Error.
  ClientTest() { ThrenviaLogs::SetLogLevel(LogLevel::Warning, true); }
  ~ClientTest() override { ThrenviaLogs::SetLogLevel(LogLevel::Error, true); }

  // An empty result means that the task did not end within maxSeconds, which is already reported
  // here. Where the task itself gives an optional, callers have to test both layers: the outer for
  // having ended, the inner for having found something.
  template <class T>
  std::optional<T> Run(Task<T> task, double maxSeconds = 30) {
    std::optional<T> result;
    Spawn<test::TaskHost>().StartRoutine(test::Collect(std::move(task), &result));
    EXPECT_TRUE(StepInRealTimeUntil([&] { return result.has_value(); }, maxSeconds));
    return result;
  }

  double Now() const { return clock.Elapsed().TotalSeconds(); }
};

TEST_F(ClientTest, TheFetchWaitsLongerAfterEachFailure) {
  // The handler captures these three and runs on the server's threads. Being declared before the
  // server, they are destroyed after it.
  std::atomic<int> count = 0;
  std::vector<double> times;
  std::mutex mutex;
  LoopbackServer server([&](const LoopbackServer::Request&) -> LoopbackServer::Reply {
    const std::lock_guard lock(mutex);
    times.push_back(Now());
    if (++count <= 3) return {.status = 503};
    return {.body = R"({"status": "ok", "config": {"batchSize": 20}})"};
  });
  const auto config = Run(ClientUtils::FetchAnalyticsConfigAsync(server.Url("/")));
  ASSERT_TRUE(config && *config);
  EXPECT_EQ(count, 4);
  EXPECT_EQ((*config)->config.batchSize, 20);
  EXPECT_EQ((*config)->config.sessionIdleTimeout, 60);
  EXPECT_EQ((*config)->config.batchTimeoutMs, 2000);
  // Each gap is the wait, and a frame or two of the stepped clock around the request.
  const double waits[][2] = {{0.090, 0.099}, {0.180, 0.199}, {0.360, 0.399}};
  // The server's threads wrote them.
  const std::lock_guard lock(mutex);
  // The wait doubles each time. With the allowance of 0.075 s, the second gap may lie between
  // 0.180 and 0.274 s; a shorter one means that the retry came too early.
  for (int i = 0; i < 3; ++i) {
    const double gap = times[i + 1] - times[i];
    EXPECT_GE(gap, waits[i][0]) << i;
    EXPECT_LE(gap, waits[i][1] + 0.075) << i;
  }
}

TEST_F(ClientTest, ABodyThatIsNotJsonEndsTheFetch) {
  LoopbackServer server;
  server.SetReply({.body = "<html>"});
  const auto config = Run(ClientUtils::FetchAnalyticsConfigAsync(server.Url("/")));
  ASSERT_TRUE(config);
  EXPECT_FALSE(*config);
  // Unlike a 503, a body that cannot be parsed is not asked for again.
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_TRUE(log.Contains("FetchAnalyticsConfigAsync failed -> message : "));
}

TEST_F(ClientTest, FieldsOfAnotherFormOrOutOfRangeGiveWayToTheDefaults) {
  struct Case {
    const char* config;
    ClientConfig expected;
    int warnings;
  };
  // The expected values stand in the order idle timeout, batch size, batch timeout, whatever the
  // order in the text. An absent field takes 60, 10 or 2000 silently; one that is present but
  // unusable takes the same default and costs one warning. For the batch size 499 is kept, while
  // 500 and 0 become 10.
  const Case cases[] = {
      {R"({})", {60, 10, 2000}, 0},
      {R"({"config": {"batchSize": 20}})", {60, 20, 2000}, 0},
      {R"({"config": {"batchSize": 499, "sessionIdleTimeout": 300, "batchTimeoutMs": 1}})", {300, 499, 1}, 0},
      {R"({"config": {"batchSize": 500, "sessionIdleTimeout": 0, "batchTimeoutMs": -5}})", {60, 10, 2000}, 3},
      {R"({"config": {"batchSize": 0}})", {60, 10, 2000}, 1},
      // A whole number written as a real is that number.
      {R"({"config": {"batchSize": 20.0, "sessionIdleTimeout": 1.5e2, "batchTimeoutMs": 1e30}})",
       {150, 20, 2000},
       1},
      {R"({"config": {"batchSize": 20.5, "sessionIdleTimeout": "90", "batchTimeoutMs": true}})",
       {60, 10, 2000},
       3},
      {R"({"config": {"batchSize": 18446744073709551615, "batchTimeoutMs": -1e300}})", {60, 10, 2000}, 2},
      {R"({"config": [20]})", {60, 10, 2000}, 1},
      // Beyond a double's range, which the reader alone would refuse with the whole reply.
      {R"({"config": {"batchSize": 1e400, "sessionIdleTimeout": -2E+999, "batchTimeoutMs": 3000}})",
       {60, 10, 3000},
       2},
      {R"({"status": 200, "requestIp": {}, "regions": {}, "config": {"batchSize": 30}})", {60, 30, 2000}, 3},
  };
  for (const Case& c : cases) {
    // Without this the warnings of earlier cases would be counted again.
    log.Clear();
    const AnalyticsConfig config = AnalyticsConfig::Parse(c.config);
    const ClientConfig& got = config.config;
    EXPECT_EQ(got.sessionIdleTimeout, c.expected.sessionIdleTimeout) << c.config;
    EXPECT_EQ(got.batchSize, c.expected.batchSize) << c.config;
    EXPECT_EQ(got.batchTimeoutMs, c.expected.batchTimeoutMs) << c.config;
    EXPECT_EQ(log.Warnings().size(), static_cast<size_t>(c.warnings)) << c.config;
    EXPECT_EQ(config.status, "") << c.config;
    EXPECT_THAT(config.regions, testing::IsEmpty()) << c.config;
  }
  // A region that is not an object is skipped; one field of another form leaves the rest of the region.
  log.Clear();
  const AnalyticsConfig odd = AnalyticsConfig::FromJson(
      *ParseJson(R"({"regions": [7, {"region": "a", "poolId": 3, "streamName": "s"}, "b"]})"));
  ASSERT_EQ(odd.regions.size(), 1u);
  EXPECT_EQ(odd.regions[0].region, "a");
  EXPECT_EQ(odd.regions[0].poolId, "");
  EXPECT_EQ(odd.regions[0].streamName, "s");
  // One warning each for the 7, the "b" and the numeric poolId.
  EXPECT_EQ(log.Warnings().size(), 3u);
  // A reply that is not an object at all is not a configuration.
  EXPECT_THROW(AnalyticsConfig::FromJson(*ParseJson(R"([{"config": {}}])")), std::invalid_argument);
  // A reply that is not JSON still ends in the same failure; and texts keep what looks like a number.
  EXPECT_THROW(AnalyticsConfig::Parse(R"({"config": {"batchSize": 1e400})"), std::invalid_argument);
  // The escaped quote must not count as the end of the text, or the 1e400 behind it would be taken
  // for a number out of range.
  EXPECT_EQ(AnalyticsConfig::Parse(R"({"requestIp": "\"1e400", "status": "-9e999"})").requestIp, "\"1e400");
  const AnalyticsConfig config = AnalyticsConfig::FromJson(
      *ParseJson(R"({"defaultRegion": "b", "regions": [{"region": "a"}, {"region": "b", "poolId": "p"}]})"));
  EXPECT_EQ(config.GetDefaultRegion().poolId, "p");
  // An unknown name gives an empty region instead of an exception.
  EXPECT_EQ(config.GetRegion("c").region, "");
}

TEST_F(ClientTest, TheFirstRegionToAnswerIsChosen) {
  test::ConfigServers servers(2);
  servers.pings[0]->SetReply({.fault = LoopbackServer::Reply::Fault::Hang});
  // Even a 404 counts as an answer: what matters is that the host replied, not what it said.
  servers.pings[1]->SetReply({.status = 404});
  AnalyticsConfig config = AnalyticsConfig::FromJson(servers.Config());
  const auto region = Run(ClientUtils::FindBestRegionAsync(&config));
  ASSERT_TRUE(region && *region);
  EXPECT_EQ((*region)->region, "us-east-1");
  EXPECT_EQ(config.bestRegion, "us-east-1");
  const std::string target = servers.pings[1]->Requests().at(0).target;
  EXPECT_THAT(target, testing::MatchesRegex("/ping\\?m=[A-Za-z0-9]{8}"));

  // The same host twice: the earlier region, whichever request won.
  AnalyticsConfig twice = AnalyticsConfig::FromJson(servers.Config());
  // Both regions now ping the second server, so either request may finish first, and the choice
  // must not depend on which.
  twice.regions[0].cloudPing = twice.regions[1].cloudPing;
  const auto earlier = Run(ClientUtils::FindBestRegionAsync(&twice));
  EXPECT_EQ((*earlier)->region, "eu-west-1");
}

TEST_F(ClientTest, WhenEveryPingFailsTheFirstRegionIsTaken) {
  test::ConfigServers servers(2);
  for (auto& ping : servers.pings) ping->SetReply({.fault = LoopbackServer::Reply::Fault::Hang});
  AnalyticsConfig config = AnalyticsConfig::FromJson(servers.Config());
  // A host that would change the request's path is never asked.
  config.regions[1].cloudPing = "127.0.0.1:1/evil?";
  // The first host hangs and the second is not asked, so no ping succeeds and the first region
  // serves as the fallback.
  const auto region = Run(ClientUtils::FindBestRegionAsync(&config));
  ASSERT_TRUE(region && *region);
  EXPECT_EQ((*region)->region, "eu-west-1");
  EXPECT_TRUE(log.Contains("PingRegionsAsync failed -> message : "));
}

TEST_F(ClientTest, AMalformedPingHostIsSkippedAndNeverWins) {
  test::ConfigServers servers(2);
  AnalyticsConfig config = AnalyticsConfig::FromJson(servers.Config());
  config.regions[0].cloudPing = "127.0.0.1:1/evil?";
  const auto region = Run(ClientUtils::FindBestRegionAsync(&config));
  ASSERT_TRUE(region && *region);
  // The first region is also the fallback, so us-east-1 can only come from a ping that was
  // answered.
  EXPECT_EQ((*region)->region, "us-east-1");
  EXPECT_TRUE(log.Contains(R"(The ping host "127.0.0.1:1/evil?" is not valid; skipped)"));
  EXPECT_FALSE(log.Contains("PingRegionsAsync failed"));

  // With no host left to ping, no region is chosen.
  config.regions[1].cloudPing = "";
  const auto none = Run(ClientUtils::FindBestRegionAsync(&config));
  ASSERT_TRUE(none);
  // Falling back to the first region takes at least one host that could be asked; here there is
  // none, so the result is empty.
  EXPECT_EQ(*none, std::nullopt);
}

TEST_F(ClientTest, InitializationNeedsAConfigurationAndAUsableRegion) {
  test::ConfigServers servers(1);
  // The client made here ends with the call. Cases that look into a client afterwards build their
  // own below.
  const auto start = [&](const Json& config) {
    servers.ServeConfig(config);
    Client client({.configUrl = servers.config.Url("/")});
    return *Run(client.Initialize(Environment::Production), 60);
  };
  log.Clear();
  Json empty = servers.Config();
  empty["regions"] = Json::array();
  EXPECT_FALSE(start(empty));
  EXPECT_TRUE(log.Contains("Couldn't fetch AnalyticsConfig"));

  Json badName = servers.Config();
  // The region name becomes part of the host names of the record stream and the identity pool. A
  // slash in it would end the host early, so such a region is not usable.
  badName["regions"][0]["region"] = "evil.example.com/";
  EXPECT_FALSE(start(badName));

  // Fields of another form than expected do not keep the client from starting.
  Json odd = servers.Config();
  odd["status"] = 1;
  odd["config"] = {{"batchSize", 20.0}, {"sessionIdleTimeout", "long"}};
  Client oddClient({.configUrl = servers.config.Url("/")});
  servers.ServeConfig(odd);
  EXPECT_TRUE(*Run(oddClient.Initialize(Environment::Production)));
  EXPECT_EQ(oddClient.GetAnalyticsConfig()->config.batchSize, 20);
  EXPECT_EQ(oddClient.GetAnalyticsConfig()->config.sessionIdleTimeout, 60);

  Client client({.configUrl = servers.config.Url("/")});
  servers.ServeConfig(servers.Config());
  EXPECT_TRUE(*Run(client.Initialize(Environment::Production)));
  EXPECT_EQ(client.GetAnalyticsConfig()->bestRegion, "eu-west-1");
  EXPECT_EQ(client.Sender().RecordStreamUrl(), "https://kinesis.eu-west-1.amazonaws.com/");
  EXPECT_EQ(client.Sender().IdentityPoolUrl(), "https://cognito-identity.eu-west-1.amazonaws.com/");

  // The development endpoint is not set, so nobody is asked.
  Client development({.configUrl = servers.config.Url("/")});
  // The starts above have already asked this server, so the count is compared with this value and
  // not with zero.
  const size_t asked = servers.config.Requests().size();
  EXPECT_FALSE(*Run(development.Initialize(Environment::Development)));
  EXPECT_EQ(servers.config.Requests().size(), asked);
}

}  // namespace
}  // namespace vantorel::sdk::threnvia
