/*
 * Runs the tracker that carries cached events to a Kinesis-style record stream, with loopback
 * servers for the configuration and the stream. Events enter through the manager into the file
 * cache; on each pass the tracker takes the batches, the client sends them, and the outcome
 * decides whether a file is deleted, cut down to the refused events or left alone. Passes repeat
 * after a wait, so tests step the engine until the cache or the log shows the state they need.
 * What a pass should see has to be set up before StartTracker.
 */
#include "sdk/modules/threnvia/event_tracker.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/io/data_folder.h"
#include "engine/io/network.h"
#include "sdk/core/settings/settings.h"
#include "sdk/core/utilities/utils.h"
#include "support/analytics/stream_servers.h"
#include "support/engine_test.h"
#include "task_runner.h"

namespace vantorel::sdk::threnvia {
namespace {

using namespace engine;
using test::LoopbackServer;
using testing::ElementsAre;
using testing::IsEmpty;

Json Event(int n) { return {{"event_uuid", "uuid-" + std::to_string(n)}, {"n", n}}; }

// The numbers of the events of each PutRecords request, in order.
std::vector<std::vector<int>> Batches(const LoopbackServer& stream) {
  std::vector<std::vector<int>> batches;
  for (const LoopbackServer::Request& request : stream.Requests()) {
    std::vector<int> numbers;
    const Json body = Json::parse(request.body);
    for (const Json& record : body["Records"]) {
      // The payload of a record is the event's JSON in Base64, so the number is found only after a
      // second parse.
      numbers.push_back(Json::parse(Utils::Base64Decode(record["Data"].get<std::string>()))["n"].get<int>());
    }
    batches.push_back(numbers);
  }
  return batches;
}

class EventTrackerTest : public test::EngineTest {
 protected:
  EventTrackerTest() {
    ThrenviaLogs::SetLogLevel(LogLevel::Info, true);
    servers.ServeConfig(servers.Config());
    // Answers as PutRecords does, with one result for each record in the same order, since a
    // refused event is known only by its place. The handler runs on the server's threads, hence
    // the atomic counters. Turns count from 1, so a refuseOnTurn of 0 refuses nothing.
    stream.SetHandler([this](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
      const size_t count = Json::parse(request.body)["Records"].size();
      Json records = Json::array();
      int failures = 0;
      const int turn = ++turns;
      for (size_t i = 0; i < count; ++i) {
        if (turn == refuseOnTurn && (i == 2 || i == 5)) {
          records.push_back({{"ErrorCode", "InternalFailure"}});
          ++failures;
        } else {
          records.push_back({{"ShardId", "shardId-000000000000"}, {"SequenceNumber", "1"}});
        }
      }
      return {.body = Json{{"FailedRecordCount", failures}, {"Records", records}}.dump()};
    });
  }
  ~EventTrackerTest() override { ThrenviaLogs::SetLogLevel(LogLevel::Error, true); }

  // A client that has started, and a tracker over the cache.
  void StartTracking() {
    StartClient();
    StartTracker();
  }

  // Kept apart from StartTracker so that a test can fill the cache or cut the network between the
  // two.
  void StartClient() {
    client = std::make_shared<Client>(
        ClientEndpoints{.configUrl = servers.config.Url("/"),
                        .stream = {.recordStream = stream.Url("/"), .identityPool = identity.Url()}});
    std::optional<bool> started;
    host = &Spawn<test::TaskHost>();
    host->StartRoutine(test::Collect(client->Initialize(Environment::Production), &started));
    ASSERT_TRUE(StepInRealTimeUntil([&] { return started.has_value(); }));
    ASSERT_TRUE(*started);
  }

  // Its first pass begins at once, on a worker.
  void StartTracker() { tracker.emplace(*host, manager, client, 200); }

  test::TaskHost* host = nullptr;
  std::shared_ptr<FileSystemEventCacher> cache =
      std::make_shared<FileSystemEventCacher>(DataFolder::Path(), Secrets().EventCacheHash);
  std::shared_ptr<EventCacherManager> manager = std::make_shared<EventCacherManager>(cache);
  test::ConfigServers servers;
  test::IdentityPoolServer identity{clock};
  LoopbackServer stream;
  std::atomic<int> turns = 0;
  std::atomic<int> refuseOnTurn = 0;
  std::shared_ptr<Client> client;
  // Declared last, so the tracker is destroyed before the client, the manager and the cache it
  // works with.
  std::optional<AmazonEventTracker> tracker;
};

TEST_F(EventTrackerTest, FilesGoOutOldestFirstAndRefusedEventsGoAgain) {
  // At 11 events a file these make 0 to 10, 11 to 21 and 22 to 24; the first pass closes the last
  // one.
  for (int n = 0; n < 25; ++n) manager->CacheEvent(Event(n));
  ASSERT_EQ(cache->CachedFiles().size(), 3u);
  // Set before the start, because the first request may follow at once. Places 2 and 5 of the
  // first file hold events 2 and 5.
  refuseOnTurn = 1;
  StartTracking();
  ASSERT_TRUE(StepInRealTimeUntil([&] { return cache->CachedFiles().empty(); }));
  const std::vector<std::vector<int>> batches = Batches(stream);
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_THAT(batches[0], ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  EXPECT_EQ(batches[1].front(), 11);
  EXPECT_THAT(batches[2], ElementsAre(22, 23, 24));
  // The refused records of the first file, at the next pass, now in the first two places.
  EXPECT_THAT(batches[3], ElementsAre(2, 5));
  // This comes from the second file: the first also held 11 events, but two of them were refused.
  EXPECT_TRUE(log.Contains("All Records Successfully Sent : 11"));
}

TEST_F(EventTrackerTest, WithoutANetworkEveryFileIsKept) {
  StartClient();
  // Cached before the first pass, which closes the current file, so that the three are one batch.
  Network::SetReachability(NetworkReachability::NotReachable);
  for (int n = 0; n < 3; ++n) manager->CacheEvent(Event(n));
  StartTracker();
  // The message shows that a send was tried and failed, so the file checked next was kept after a
  // failure and not merely still waiting.
  ASSERT_TRUE(StepInRealTimeUntil([&] { return log.Contains("Failed Records Sent : "); }));
  EXPECT_EQ(cache->CachedFiles().size(), 1u);
  EXPECT_THAT(stream.Requests(), IsEmpty());
  Network::SetReachability(NetworkReachability::LocalAreaNetwork);
  ASSERT_TRUE(StepInRealTimeUntil([&] { return cache->CachedFiles().empty(); }));
  EXPECT_THAT(Batches(stream), ElementsAre(ElementsAre(0, 1, 2)));
}

TEST_F(EventTrackerTest, AFileThatYieldsNoEventIsDeleted) {
  dataFolder.Write("ThrenviaCache/Events/events_1.dat", "garbage\n");
  // The fixture's cacher was made before this file was written, and a cacher finds existing files
  // when it is constructed. The manager holds the old one, so it is replaced too.
  cache = std::make_shared<FileSystemEventCacher>(DataFolder::Path(), Secrets().EventCacheHash);
  manager = std::make_shared<EventCacherManager>(cache);
  StartTracking();
  ASSERT_TRUE(StepInRealTimeUntil([&] { return cache->CachedFiles().empty(); }));
  EXPECT_TRUE(log.Contains("Sending events failed"));
  EXPECT_THAT(stream.Requests(), IsEmpty());
}

TEST_F(EventTrackerTest, AStoppedTrackerEndsAfterItsPassAndWait) {
  ThrenviaLogs::SetLogLevel(LogLevel::Debug, true);
  StartTracking();
  ASSERT_TRUE(StepInRealTimeUntil([&] { return log.Contains("Retrieve events"); }));
  // The first pass, over an empty cache, has ended; the loop waits for 12 frames.
  ASSERT_FALSE(StepInRealTimeUntil([] { return false; }, 3.0 / 60));
  // Only 3 of the 12 frames have passed, so the stop falls into the wait. No further pass may
  // follow, and the events cached next stay in their file.
  tracker->StopTracking();
  for (int n = 0; n < 3; ++n) manager->CacheEvent(Event(n));
  // Otherwise the message of the first pass would satisfy the search below.
  log.Clear();
  ASSERT_FALSE(StepInRealTimeUntil([&] { return log.Contains("Retrieve events"); }, 1));
  EXPECT_THAT(stream.Requests(), IsEmpty());
  EXPECT_EQ(cache->CachedFiles().size(), 1u);
}

TEST_F(EventTrackerTest, AClientThatHasNotStartedLeavesTheFilesAlone) {
  ThrenviaLogs::SetLogLevel(LogLevel::Debug, true);
  manager->CacheEvent(Event(1));
  // The client itself ends the send without calling back.
  Client idle({});
  bool done = false;
  Spawn<test::TaskHost>().StartRoutine(test::Collect(
      idle.SendBatchedEvents({Event(1)}, [](bool, const auto&) { ADD_FAILURE() << "called back"; }), &done));
  // No step of the engine has run yet, so the send ended within StartRoutine itself.
  EXPECT_TRUE(done);
  // A tracker over one that was never initialised: its pass gets no verdict, and the next pass begins.
  client = std::make_shared<Client>(
      ClientEndpoints{.configUrl = servers.config.Url("/"),
                      .stream = {.recordStream = stream.Url("/"), .identityPool = identity.Url()}});
  host = &Spawn<test::TaskHost>();
  StartTracker();
  ASSERT_TRUE(StepInRealTimeUntil([&] { return log.Contains("Sending events"); }));
  // A second pass proves that the loop does not wait forever for the callback that never comes.
  // The file is still there because no outcome was reported, whereas a batch without events is
  // deleted as failed.
  ASSERT_TRUE(StepInRealTimeUntil([&] { return log.Count("Retrieve events") >= 2; }));
  EXPECT_EQ(cache->CachedFiles().size(), 1u);
  EXPECT_THAT(stream.Requests(), IsEmpty());
  EXPECT_FALSE(log.Contains("Sending events failed"));
}

}  // namespace
}  // namespace vantorel::sdk::threnvia
