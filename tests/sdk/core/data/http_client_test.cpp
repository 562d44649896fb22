/*
 * Runs the HTTP client against a loopback server in real time. Requests are started as routines on
 * the host component, and the runtime is stepped until a result arrives, either in the optional
 * that Await fills or in a callback's list. The server's recorded requests show what was really
 * sent, and the captured log shows what was reported about it.
 */
#include "data_test.h"
#include "sdk/core/common/main_thread_dispatcher.h"
#include "sdk/core/http/vantorel_http_client.h"
#include "support/http/loopback_server.h"

namespace vantorel::test {
namespace {

using namespace engine;
using namespace sdk;
using namespace testing;
using Client = VantorelHttpClient;
using Fault = LoopbackServer::Reply::Fault;

class HttpClientTest : public DataTest {
 protected:
  HttpClientTest() { SDKLog::SetLogLevel(LogLevel::Debug, true); }

  // The task is taken by value so that the coroutine frame owns it while it is suspended. The
  // optional belongs to the caller and has to outlive the routine.
  template <class T>
  static Routine Keep(Task<T> task, std::optional<T>* result) {
    *result = co_await task;
  }
  template <class T>
  T Await(Task<T> task) {
    std::optional<T> result;
    host.StartRoutine(Keep(std::move(task), &result));
    // A coroutine makes progress only while the runtime is stepped, so the wait has to step rather
    // than block. If time runs out, value() below throws instead of handing back an empty result.
    EXPECT_TRUE(StepInRealTimeUntil([&] { return result.has_value(); }));
    return result.value();
  }

  LoopbackServer server;
  MainThreadDispatcher& host = Spawn<MainThreadDispatcher>();
};

TEST_F(HttpClientTest, OnlyPostAndPutCarryTheBodyAndOtherVerbsSendNothing) {
  HttpOptions options;
  options.headers = {{"X-Test", "yes"}};
  options.contentType = HttpOptions::JsonContentType;
  for (const std::string verb : {"GET", "POST", "HEAD", "PUT", "DELETE"}) {
    EXPECT_EQ(Await(Client::SendRequestTask(verb, server.Url("/x"), "body", options)).result,
              HttpResult::Success);
    auto request = server.Requests().back();
    EXPECT_EQ(request.method, verb);
    // The first letter picks out POST and PUT, though all five verbs are handed the same body.
    EXPECT_EQ(request.body, verb[0] == 'P' ? "body" : "");
    EXPECT_THAT(request.headers,
                IsSupersetOf({Pair("x-test", "yes"), Pair("content-type", "application/json")}));
  }
  // Await would wait in vain here, since no response ever comes. The error has to be in the log as
  // soon as StartRoutine returns, without a step.
  std::optional<Client::Response> result;
  host.StartRoutine(Keep(Client::SendRequestTask("PATCH", server.Url(), "", {}), &result));
  EXPECT_THAT(log.Errors(), AllOf(Not(IsEmpty()), Each(HasSubstr("Unsupported HTTP verb"))));
  EXPECT_FALSE(result);
  log.Clear();
}

TEST_F(HttpClientTest, FailuresAreResultsAndTheTokenIsNeverLogged) {
  const std::string url = server.Url("/report?a=1&token=s3cret&b=2");
  server.SetReply({404, "no such page"});
  const auto missing = Await(Client::GetAsync(url));
  EXPECT_EQ(std::tie(missing.result, missing.response),
            std::tuple(HttpResult::ProtocolError, "no such page"));
  // Stands for the target of the redirect. The client must report the 302 as a connection error
  // and not follow it, so this server sees no request.
  LoopbackServer elsewhere;
  server.SetReply({.status = 302, .headers = {{"Location", elsewhere.Url("/collect")}}});
  EXPECT_EQ(Await(Client::GetAsync(url)).result, HttpResult::ConnectionError);
  EXPECT_TRUE(elsewhere.Requests().empty());
  // The cancellation below needs a request that waits for it.
  server.SetReply({.fault = Fault::Hang});
  EXPECT_EQ(Await(Client::GetAsync(url, 1)).result, HttpResult::ConnectionError);

  CancellationSource source;
  // The limit of 60 lies far beyond the cancel at 0.05, so the hanging request can only end as
  // Canceled.
  HttpOptions options(60);
  options.cancellation = source.Token();
  host.CallAfter(0.05, [&] { source.Cancel(); });
  const auto canceled = Await(Client::GetAsync(url, options));
  EXPECT_EQ(canceled.result, HttpResult::Canceled);
  EXPECT_EQ(canceled.error,
            "Canceled request. Url : " + server.Url("/report?a=1&token=***&b=2") + " - Body : ");

  // The mask belongs to the log and error texts alone: the server still receives the real token.
  EXPECT_THAT(server.Requests().front().target, HasSubstr("token=s3cret"));
  const std::string shown = server.Url("/report?a=1&token=***&b=2");
  // One warning for each request, in order: the 404, the redirect, the limit that ran out and the
  // cancel, which alone is logged under SendRequestTask.
  EXPECT_THAT(
      log.Warnings(),
      ElementsAre(
          EndsWith("] ProtocolError - Url : " + shown + " - Body :  - Error message : HTTP status 404 | GET"),
          AllOf(HasSubstr("] ConnectionError - Url : " + shown), HasSubstr("redirect"), EndsWith(" | GET")),
          AllOf(HasSubstr("] ConnectionError - Url : " + shown), EndsWith(" | GET")),
          EndsWith("] " + canceled.error + " | SendRequestTask")));
  EXPECT_FALSE(log.Contains("s3cret"));
}

TEST_F(HttpClientTest, ARoutineCompletesOnceAlsoWhenItIsAborted) {
  std::vector<HttpResult> results;
  const auto note = [&](const Client::Response& response) { results.push_back(response.result); };
  Client::PostRoutineOwnerless(server.Url(), "body", note);
  // Waiting here fixes the order of the results before the server is told to hang.
  ASSERT_TRUE(StepInRealTimeUntil([&] { return results.size() == 1; }));

  server.SetReply({.fault = Fault::Hang});
  HttpOptions options(600);
  options.requestId = 7;
  host.StartRoutine(Client::GetRoutine(server.Url(), note, options));
  // No request has the id 8. Aborting 7 still runs the callback, with ConnectionError, long before
  // the limit of 600.
  Client::AbortRoutineRequest(8);
  Client::AbortRoutineRequest(7);
  ASSERT_TRUE(StepInRealTimeUntil([&] { return results.size() == 2; }));
  EXPECT_THAT(results, ElementsAre(HttpResult::Success, HttpResult::ConnectionError));
}

TEST_F(HttpClientTest, ATypedPostReadsItsReply) {
  const auto post = [&](LoopbackServer::Reply reply) {
    server.SetReply(reply);
    return Await(Client::PostAsyncWithType<std::vector<int>>(server.Url(), "{}"));
  };
  EXPECT_THAT(post({200, "[1, 2]"}).data, ElementsAre(1, 2));
  // The body would parse, but the status is judged first.
  EXPECT_THAT(post({503, "[1, 2]"}).error, HasSubstr("503"));
  EXPECT_EQ(post({200, "{}"}).result, HttpResult::Unknown);
  EXPECT_EQ(post({200, "]"}).result, HttpResult::Unknown);
  // Three posts fail but only two errors are logged, one for each body that arrived with 200 and
  // could not be read as a list of numbers.
  EXPECT_THAT(log.Errors(), SizeIs(2));
}

}  // namespace
}  // namespace vantorel::test
