/*
 * Drives Events, the client that sends event batches to a record stream, against loopback HTTP
 * servers that play the stream and the identity pool. Sender() builds and initializes a client in
 * the fixture's one slot, and Run() starts its task on a component in the scene and steps the
 * engine until the result arrives. A batch gives nullopt when the stream took it whole, or else
 * the positions of the records that did not get through. The identity server's grant count tells
 * reused credentials from renewed ones.
 */
#include "sdk/modules/threnvia/record_stream.h"

#include <chrono>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "sdk/modules/threnvia/threnvia_logs.h"
#include "support/analytics/stream_servers.h"
#include "support/engine_test.h"
#include "task_runner.h"

namespace vantorel::sdk::threnvia {
namespace {

using namespace engine;
using test::LoopbackServer;
using testing::ElementsAre;
using testing::HasSubstr;

Json Event(int n) { return {{"event_uuid", "uuid-" + std::to_string(n)}, {"event_name", "click"}, {"n", n}}; }

// Numbers from zero, so Batch(12) equals Batch(11) followed by Event(11); the first test relies on
// that to compare two sends with one list.
std::vector<Json> Batch(int count) {
  std::vector<Json> events;
  for (int n = 0; n < count; ++n) events.push_back(Event(n));
  return events;
}

// The stream's answer to PutRecords, with the records at `failed` refused.
std::string PutRecordsAnswer(size_t count, const std::vector<size_t>& failed = {}) {
  Json records = Json::array();
  for (size_t i = 0; i < count; ++i) {
    if (std::ranges::count(failed, i)) {
      records.push_back(
          {{"ErrorCode", "ProvisionedThroughputExceededException"}, {"ErrorMessage", "Slow down"}});
    } else {
      records.push_back({{"SequenceNumber", std::to_string(i)}, {"ShardId", "shardId-000000000000"}});
    }
  }
  // The count comes from the list and not from the entries written above, so the positions must be
  // distinct and below `count` for the two to agree: 11 with {2, 5} gives 11 entries, two of them
  // errors, and a count of 2.
  return Json{{"FailedRecordCount", failed.size()}, {"Records", records}}.dump();
}

class RecordStreamTest : public test::EngineTest {
 protected:
  // The level is static and outlives the test, so the destructor sets it to Error again; `true`
  // forces it past the limit that a store install sets.
  RecordStreamTest() { ThrenviaLogs::SetLogLevel(LogLevel::Warning, true); }
  ~RecordStreamTest() override { ThrenviaLogs::SetLogLevel(LogLevel::Error, true); }

  // A second call destroys the client of the first, so references from earlier calls must not be
  // used after it.
  Events& Sender(const std::string& streamUrl) {
    Events& events =
        sender.emplace(StreamEndpoints{.recordStream = streamUrl, .identityPool = identity.Url()});
    EXPECT_TRUE(events.Initialize({"127.0.0.1:1", "eu-west-1", "eu-west-1:pool", "events"}));
    return events;
  }

  // The outer optional is empty if the task did not end within `maxSeconds`. For a batch T is
  // itself an optional, so `**result` is the list of positions and `*result == nullopt` means that
  // nothing was refused.
  template <class T>
  std::optional<T> Run(Task<T> task, double maxSeconds = 60) {
    std::optional<T> result;
    Spawn<test::TaskHost>().StartRoutine(test::Collect(std::move(task), &result));
    EXPECT_TRUE(StepInRealTimeUntil([&] { return result.has_value(); }, maxSeconds));
    return result;
  }

  test::IdentityPoolServer identity{clock};
  std::optional<Events> sender;
};

TEST_F(RecordStreamTest, RecordsReachTheStream) {
  test::RecordStreamServer stream;
  stream.CreateStream("events");
  Events& events = Sender(stream.Url());
  const auto failed = Run(events.SendBatchedEvents(Batch(11)));
  ASSERT_TRUE(failed);
  EXPECT_EQ(*failed, std::nullopt);
  EXPECT_TRUE(*Run(events.SendEvent(Event(11))));
  EXPECT_EQ(stream.Records("events"), Batch(12));
  // One identity, one grant, for both requests.
  EXPECT_EQ(identity.Grants(), 1);
  const auto requests = identity.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].headers.at("x-amz-target"), "AWSCognitoIdentityService.GetId");
  EXPECT_EQ(Json::parse(requests[0].body)["IdentityPoolId"], "eu-west-1:pool");

  // A stream that does not exist refuses the whole request.
  Events& missing = Sender(stream.Url());
  // Sender() has already initialized this client for "events"; initializing it again points it at
  // a stream that was not created on the server.
  missing.Initialize({"127.0.0.1:1", "eu-west-1", "eu-west-1:pool", "nowhere"});
  const auto refused = Run(missing.SendBatchedEvents(Batch(2)));
  EXPECT_THAT(**refused, ElementsAre(0, 1));
  EXPECT_TRUE(log.Contains("Failed Records Sent : "));
}

// The stream checks no signature; an independent signer computes it again from the request as it arrived.
TEST_F(RecordStreamTest, AnIndependentSignerAgreesWithTheSignature) {
  LoopbackServer stream(
      [](const LoopbackServer::Request&) -> LoopbackServer::Reply { return {.body = PutRecordsAnswer(2)}; });
  Events& events = Sender(stream.Url("/"));
  ASSERT_EQ(*Run(events.SendBatchedEvents(Batch(2))), std::nullopt);
  const LoopbackServer::Request request = stream.Requests().at(0);
  const std::string authorization = request.headers.at("authorization");
  EXPECT_THAT(authorization, HasSubstr("Credential=ASIATEST1/"));
  EXPECT_THAT(authorization, HasSubstr("/eu-west-1/kinesis/aws4_request"));
  EXPECT_EQ(request.headers.at("x-amz-security-token"), "token-1");
  EXPECT_EQ(request.headers.at("content-type"), "application/x-amz-json-1.1");
  EXPECT_EQ(request.headers.at("x-amz-target"), "Kinesis_20131202.PutRecords");

  Json headers = Json::object();
  for (const auto& [name, value] : request.headers) headers[name] = value;
  const Json facts = {{"url", stream.Url("/")}, {"headers", headers}, {"body", request.body}};
  // Signs only the headers that the request names in SignedHeaders, and with its own x-amz-date.
  // The three steps are called one by one because botocore's add_auth would put the current time
  // in place of that timestamp.
  const std::string script = R"(
import json, sys
from botocore.auth import SigV4Auth
from botocore.awsrequest import AWSRequest
from botocore.credentials import Credentials
facts = json.loads(sys.argv[1])
headers = facts['headers']
signed = headers['authorization'].split('SignedHeaders=')[1].split(',')[0].split(';')
request = AWSRequest(method='POST', url=facts['url'], data=facts['body'].encode(),
                     headers={name: headers[name] for name in signed})
request.context['timestamp'] = headers['x-amz-date']
signer = SigV4Auth(Credentials('ASIATEST1', 'secret/1', 'token-1'), 'kinesis', 'eu-west-1')
print(signer.signature(signer.string_to_sign(request, signer.canonical_request(request)), request))
)";
  const std::string signature = test::ChildProcess::OutputOf({"python3", "-c", script, facts.dump()});
  // 64 hex digits and the newline from print. On a mismatch the output itself is shown.
  ASSERT_EQ(signature.size(), 65u) << signature;
  EXPECT_THAT(authorization, testing::EndsWith("Signature=" + signature.substr(0, 64)));

  // Nothing secret is logged.
  for (const std::string& line : log.Lines()) {
    EXPECT_THAT(line, testing::Not(HasSubstr("secret/1")));
    EXPECT_THAT(line, testing::Not(HasSubstr("token-1")));
  }
}

TEST_F(RecordStreamTest, RefusedRecordsAreReportedByPosition) {
  LoopbackServer stream([](const LoopbackServer::Request&) -> LoopbackServer::Reply {
    return {.body = PutRecordsAnswer(11, {2, 5})};
  });
  ThrenviaLogs::SetLogLevel(LogLevel::Info, true);
  const auto failed = Run(Sender(stream.Url("/")).SendBatchedEvents(Batch(11)));
  EXPECT_THAT(**failed, ElementsAre(2, 5));
  // Nine is the batch of 11 less the two refused.
  EXPECT_TRUE(log.Contains("Failed Records: 2 \nSuccessful Records Sent : 9"));
}

TEST_F(RecordStreamTest, ThrottlingAndErrorsAreRetriedWithGrowingWaits) {
  std::vector<double> times;
  std::mutex mutex;
  int answers = 0;
  // Runs on the server's threads, hence the lock. The first three requests fail in different ways,
  // later ones succeed, and each leaves its arrival time on the engine's clock.
  LoopbackServer stream([&](const LoopbackServer::Request&) -> LoopbackServer::Reply {
    const std::lock_guard lock(mutex);
    times.push_back(clock.Elapsed().TotalSeconds());
    switch (answers++) {
      case 0: return {.status = 400, .body = R"({"__type":"ProvisionedThroughputExceededException"})"};
      case 1: return {.status = 503, .body = R"({"__type":"ServiceUnavailable"})"};
      case 2: return {.status = 400, .body = R"({"__type":"ExpiredTokenException"})"};
      default: return {.body = PutRecordsAnswer(3)};
    }
  });
  ASSERT_EQ(*Run(Sender(stream.Url("/")).SendBatchedEvents(Batch(3))), std::nullopt);
  // The server's threads wrote them.
  const std::vector<double> answered = [&] {
    const std::lock_guard lock(mutex);
    return times;
  }();
  ASSERT_EQ(answered.size(), 4u);
  // A throttled request waits at least a quarter of a second, another failure at least a tenth.
  EXPECT_GE(answered[1] - answered[0], 0.25);
  EXPECT_GE(answered[2] - answered[1], 0.1);
  // The expired token was given up, and the retry carried a new one.
  EXPECT_EQ(identity.Grants(), 2);
  EXPECT_EQ(stream.Requests()[3].headers.at("x-amz-security-token"), "token-2");

  // Four failures in a row fail the batch as a whole.
  stream.SetHandler([](const LoopbackServer::Request&) -> LoopbackServer::Reply { return {.status = 500}; });
  EXPECT_THAT(**Run(Sender(stream.Url("/")).SendBatchedEvents(Batch(3))), ElementsAre(0, 1, 2));
  // Four requests from the first batch and four from this one; SetHandler keeps the earlier ones
  // in the list.
  EXPECT_EQ(stream.Requests().size(), 8u);
}

TEST_F(RecordStreamTest, CredentialsAreRenewedBeforeTheyExpire) {
  LoopbackServer stream([](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
    return {.body = PutRecordsAnswer(Json::parse(request.body)["Records"].size())};
  });
  identity.SetLifetime(3600);
  Events& events = Sender(stream.Url("/"));
  ASSERT_EQ(*Run(events.SendBatchedEvents(Batch(1))), std::nullopt);
  // Of 3600 seconds about 400 are left, more than the five minutes before expiry at which the
  // client renews; the next advance leaves about 200.
  clock.Advance(TimeSpan::FromSeconds(3200));
  ASSERT_EQ(*Run(events.SendBatchedEvents(Batch(1))), std::nullopt);
  EXPECT_EQ(identity.Grants(), 1);
  // Now within five minutes of the end.
  clock.Advance(TimeSpan::FromSeconds(200));
  ASSERT_EQ(*Run(events.SendBatchedEvents(Batch(1))), std::nullopt);
  EXPECT_EQ(identity.Grants(), 2);
  EXPECT_EQ(stream.Requests().back().headers.at("x-amz-security-token"), "token-2");

  // Without credentials nothing is sent.
  identity.SetFailing(true);
  events.ExpireCredentials();
  EXPECT_THAT(**Run(events.SendBatchedEvents(Batch(2))), ElementsAre(0, 1));
  // These are the three sends above; the batch without credentials added no request.
  EXPECT_EQ(stream.Requests().size(), 3u);
}

TEST_F(RecordStreamTest, QuittingDoesNotWaitForARequestThatHangs) {
  LoopbackServer stream;
  stream.SetReply({.fault = LoopbackServer::Reply::Fault::Hang});
  std::optional<std::optional<std::vector<int>>> result;
  // Not through Run(), which would go on stepping for a result while the request hangs.
  Spawn<test::TaskHost>().StartRoutine(
      test::Collect(Sender(stream.Url("/")).SendBatchedEvents(Batch(1)), &result));
  // Quit must find the request in flight, so wait until the server has it.
  ASSERT_TRUE(StepInRealTimeUntil([&] { return !stream.Requests().empty(); }));
  const auto start = std::chrono::steady_clock::now();
  Quit();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  // The task is abandoned; it does not end with a failed batch.
  EXPECT_FALSE(result);
}

}  // namespace
}  // namespace vantorel::sdk::threnvia
