#include "engine/io/network.h"
#include "support/engine_test.h"
#include "support/http/loopback_server.h"

namespace vantorel::engine {
namespace {

using Outcome = HttpResponse::Outcome;
using Fault = test::LoopbackServer::Reply::Fault;

class HttpTransportTest : public test::EngineTest {
 protected:
  static HttpResponse Fetch(HttpRequest request) { return HttpTransport::Send(std::move(request)).Take(); }

  test::LoopbackServer server;
};

TEST_F(HttpTransportTest, CarriesMethodHeadersAndBodyAndKeepsAnErrorStatusBody) {
  server.SetReply({.status = 404, .body = "gone"});
  const std::string body("a\0b", 3);
  const HttpResponse response = Fetch({.url = server.Url("/x?q=" + UrlEncode("é &")),
                                       .method = "PUT",
                                       .headers = {{"X-Key", "v"}, {"Content-Type", "text/plain"}},
                                       .body = body});
  EXPECT_EQ(response.outcome, Outcome::Answered);
  EXPECT_EQ(response.body, "gone");
  EXPECT_FALSE(response.IsSuccess());
  const auto request = server.Requests().at(0);
  EXPECT_EQ(request.method + request.target + request.headers.at("x-key"), "PUT/x?q=%C3%A9%20%26v");
  EXPECT_EQ(request.body, body);
}

TEST_F(HttpTransportTest, ServersThatMisbehaveGiveAnOutcome) {
  const std::string file = "file://" + dataFolder.Write("secret", "secret").string();
  const std::pair<test::LoopbackServer::Reply, Outcome> cases[] = {
      {{.fault = Fault::Hang}, Outcome::TimedOut},
      {{.fault = Fault::Drop}, Outcome::ConnectionFailed},
      {{.body = std::string(9 << 20, 'x')}, Outcome::BadAnswer},
      {{.status = 302, .headers = {{"Location", file}}}, Outcome::ConnectionFailed},
  };
  for (const auto& [reply, outcome] : cases) {
    server.SetReply(reply);
    const HttpResponse response =
        Fetch({.url = server.Url(), .timeoutSeconds = outcome == Outcome::TimedOut ? 0.2 : 30});
    EXPECT_EQ(response.outcome, outcome) << response.error;
  }
}

TEST_F(HttpTransportTest, SomeRequestsNeverLeave) {
  EXPECT_EQ(Fetch({.url = "file://" + dataFolder.Write("f", "x").string()}).outcome,
            Outcome::ConnectionFailed);
  EXPECT_EQ(Fetch({.url = server.Url(), .headers = {{"A", "b\r\nC: d"}}}).outcome, Outcome::ConnectionFailed);
  Network::SetReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(Fetch({.url = server.Url()}).outcome, Outcome::ConnectionFailed);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTransportTest, CancellingAndQuittingAbortARequestThatHangs) {
  server.SetReply({.fault = Fault::Hang});
  const CancellationSource source;
  const auto cancelled = HttpTransport::Send({.url = server.Url(), .cancellation = source.Token()});
  const auto abandoned = HttpTransport::Send({.url = server.Url(), .timeoutSeconds = 0});
  ASSERT_TRUE(StepInRealTimeUntil([&] { return server.Requests().size() == 2; }));
  source.Cancel();
  EXPECT_EQ(cancelled.Take().outcome, Outcome::Aborted);
  EXPECT_FALSE(abandoned.IsReady());
  Quit();
  EXPECT_EQ(abandoned.Take().outcome, Outcome::Aborted);
}

}  // namespace
}  // namespace vantorel::engine
