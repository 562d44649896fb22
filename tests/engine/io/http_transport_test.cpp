/*
 * Sends real requests through HttpTransport to servers on this machine, and checks both the
 * outcome and what the servers saw. A test typically gives the fixture's LoopbackServer a reply or
 * a handler, fetches from it and reads back its list of requests; an empty list shows that nothing
 * was sent there. RawServer stands in where the answer's very bytes matter. The redirect rule is
 * also checked by itself, without a network.
 */
#include <thread>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/io/network.h"
#include "support/engine_test.h"
#include "support/http/loopback_server.h"

namespace vantorel::engine {
namespace {

using Outcome = HttpResponse::Outcome;
using Fault = test::LoopbackServer::Reply::Fault;

class HttpTransportTest : public test::EngineTest {
 protected:
  // Blocks until the response is there, so a test can look at the server's requests straight
  // afterwards.
  static HttpResponse Fetch(HttpRequest request) { return HttpTransport::Send(std::move(request)).Take(); }

  test::LoopbackServer server;
};

TEST_F(HttpTransportTest, CarriesMethodHeadersAndBodyAndKeepsAnErrorStatusBody) {
  server.SetReply({.status = 404, .body = "gone"});
  // The length is given because the body holds a zero byte, at which a plain C string would end.
  const std::string body("a\0b", 3);
  const HttpResponse response = Fetch({.url = server.Url("/x?q=" + UrlEncode("é &")),
                                       .method = "PUT",
                                       .headers = {{"X-Key", "v"}, {"Content-Type", "text/plain"}},
                                       .body = body});
  // Any status counts as an answer; IsSuccess is what tells 404 from a success.
  EXPECT_EQ(response.outcome, Outcome::Answered);
  EXPECT_EQ(response.body, "gone");
  EXPECT_FALSE(response.IsSuccess());
  const auto request = server.Requests().at(0);
  // Method, target and header value are joined into one text. The é is two bytes in UTF-8, %C3%A9,
  // and the space and the ampersand are escaped so that they stay inside the query's value.
  EXPECT_EQ(request.method + request.target + request.headers.at("x-key"), "PUT/x?q=%C3%A9%20%26v");
  EXPECT_EQ(request.body, body);
}

TEST_F(HttpTransportTest, ServersThatMisbehaveGiveAnOutcome) {
  // The file exists, so the redirect to it cannot fail merely because nothing is there.
  const std::string file = "file://" + dataFolder.Write("secret", "secret").string();
  // A body of 9 MiB is more than the transport accepts. The refused redirect ends as a failed
  // connection, not as an answer with status 302.
  const std::pair<test::LoopbackServer::Reply, Outcome> cases[] = {
      {{.fault = Fault::Hang}, Outcome::TimedOut},
      {{.fault = Fault::Drop}, Outcome::ConnectionFailed},
      {{.body = std::string(9 << 20, 'x')}, Outcome::BadAnswer},
      {{.status = 302, .headers = {{"Location", file}}}, Outcome::ConnectionFailed},
  };
  for (const auto& [reply, outcome] : cases) {
    server.SetReply(reply);
    // Only the hanging server gets a short limit; the others have 30 seconds, so that a slow
    // machine does not turn their outcome into TimedOut.
    const HttpResponse response =
        Fetch({.url = server.Url(), .timeoutSeconds = outcome == Outcome::TimedOut ? 0.2 : 30});
    EXPECT_EQ(response.outcome, outcome) << response.error;
  }
}

TEST_F(HttpTransportTest, RedirectsAreFollowedOnlyWhileTheyStayWithTheServer) {
  test::LoopbackServer elsewhere;
  const std::string port = server.Url().substr(server.Url().rfind(':') + 1);
  // A relative location and a full one to the same host and port are followed. The name localhost
  // is refused even with the right port, since it is not the host that the request named, and
  // neither a missing scheme nor a user name in front changes that.
  const std::pair<std::string, bool> cases[] = {
      {"/next", true},
      {server.Url("/next"), true},
      {elsewhere.Url("/next"), false},
      {"http://localhost:" + port + "/next", false},
      {"//localhost:" + port + "/next", false},
      {"http://x@localhost:" + port + "/next", false},
  };
  for (const auto& [location, follows] : cases) {
    SCOPED_TRACE(location);
    // The handler refers to this pass's `location`; the next pass sets a new handler before it
    // sends anything.
    server.SetHandler([&location](const test::LoopbackServer::Request& request) {
      if (request.path == "/next") return test::LoopbackServer::Reply{.body = "arrived"};
      // Status 307 keeps the method and the body, so a followed POST must deliver its body a
      // second time.
      return test::LoopbackServer::Reply{.status = 307, .headers = {{"Location", location}}};
    });
    // The server's list grows over all the passes, so a refusal is measured from here: one request
    // more, the first, and no second.
    const size_t before = server.Requests().size();
    const HttpResponse response = Fetch({.url = server.Url("/first"), .method = "POST", .body = "secret"});
    EXPECT_EQ(response.IsSuccess(), follows) << response.error;
    if (follows) {
      EXPECT_EQ(response.body, "arrived");
      EXPECT_EQ(server.Requests().back().body, "secret");
    } else {
      EXPECT_EQ(response.outcome, Outcome::ConnectionFailed);
      EXPECT_EQ(server.Requests().size(), before + 1);
    }
  }
  EXPECT_TRUE(elsewhere.Requests().empty());
}

// Answers one request on 127.0.0.1 with bytes of its own, which a well-behaved server would never send.
class RawServer {
 public:
  // Port 0 lets the system choose a free port, which getsockname then reads back for Url. The
  // socket is listening before the constructor returns, so a client may connect at once, even if
  // the thread has yet to reach accept.
  explicit RawServer(std::string answer) : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_listener, 1) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("Cannot listen on 127.0.0.1.");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this, answer = std::move(answer)] {
      pollfd waiting{.fd = _listener, .events = POLLIN};
      // The wait is limited to 10 seconds, so that the destructor's join returns even if no client
      // ever connects.
      if (poll(&waiting, 1, 10'000) != 1) return;
      const int connection = accept(_listener, nullptr, nullptr);
      std::string request;
      char buffer[4096];
      // A request may arrive in pieces; the blank line ends its headers. A body would not be
      // waited for.
      while (request.find("\r\n\r\n") == request.npos) {
        const ssize_t count = read(connection, buffer, sizeof buffer);
        if (count <= 0) break;
        request.append(buffer, count);
      }
      // The result is dropped on purpose: a client that has already gone shows in the test's own
      // outcome.
      [[maybe_unused]] const ssize_t sent = write(connection, answer.data(), answer.size());
      close(connection);
    });
  }
  ~RawServer() {
    // The thread uses the listener, so it must end before the socket is closed.
    _thread.join();
    close(_listener);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

 private:
  int _listener;
  int _port = 0;
  std::thread _thread;
};

TEST_F(HttpTransportTest, ARedirectIsRefusedHoweverItsStatusLineIsWritten) {
  // The target is the fixture's own server, so a redirect that was followed would show up in its
  // list.
  const std::string elsewhere = server.Url("/collect");
  // The first has two spaces before the status; the second puts an interim answer ahead of the
  // real one. Code that reads the status at a fixed place, or from the first line only, would miss
  // the redirect in both.
  for (const std::string_view statusLine :
       {"HTTP/1.1  302 Found", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 307 Temporary Redirect"}) {
    SCOPED_TRACE(statusLine);
    const RawServer raw(
        fmt::format("{}\r\nLocation: {}\r\nContent-Length: 0\r\n\r\n", statusLine, elsewhere));
    EXPECT_EQ(Fetch({.url = raw.Url(), .timeoutSeconds = 10}).outcome, Outcome::ConnectionFailed);
  }
  EXPECT_TRUE(server.Requests().empty());
}

TEST(RedirectRuleTest, KeepsTheHostThePortAndHttps) {
  // Ports are compared with the defaults filled in: 80 for http and 443 for https. So http to
  // https passes only where both name the same port, as with 8443, and https never goes back to
  // http, not even on port 443. Hosts are compared whole and without regard to case:
  // a.example.b.example only begins like a.example.
  const std::tuple<std::string_view, std::string_view, bool> cases[] = {
      {"http://a.example/x/y", "z?q=1", true},
      {"http://a.example/x", "HTTP://A.EXAMPLE:80/z", true},
      {"http://a.example:8443/x", "https://a.example:8443/z", true},
      {"https://a.example/x", "https://a.example:443/z", true},
      {"http://a.example/x", "https://a.example/z", false},
      {"https://a.example/x", "http://a.example:443/z", false},
      {"https://a.example:8443/x", "http://a.example:8443/z", false},
      {"http://a.example/x", "http://b.example/z", false},
      {"http://a.example/x", "http://a.example.b.example/z", false},
      {"http://a.example/x", "http://a.example:81/z", false},
      {"http://a.example/x", "file:///etc/passwd", false},
      {"http://a.example/x", "http://[::1]/z", false},
      {"http://a.example/x", "http://", false},
  };
  for (const auto& [from, location, allowed] : cases) {
    EXPECT_EQ(MayRedirect(from, location), allowed) << from << " to " << location;
  }
}

TEST_F(HttpTransportTest, SomeRequestsNeverLeave) {
  // The file exists, so it is the scheme that is refused.
  EXPECT_EQ(Fetch({.url = "file://" + dataFolder.Write("f", "x").string()}).outcome,
            Outcome::ConnectionFailed);
  // The line break in the value would otherwise start a second header, C.
  EXPECT_EQ(Fetch({.url = server.Url(), .headers = {{"A", "b\r\nC: d"}}}).outcome, Outcome::ConnectionFailed);
  // Comes last, as no request gets out once the network counts as unreachable.
  Network::SetReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(Fetch({.url = server.Url()}).outcome, Outcome::ConnectionFailed);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTransportTest, CancellingAndQuittingAbortARequestThatHangs) {
  server.SetReply({.fault = Fault::Hang});
  const CancellationSource source;
  const auto cancelled = HttpTransport::Send({.url = server.Url(), .cancellation = source.Token()});
  // A timeout of 0 does not run out at once: the request is still pending after the other has been
  // cancelled.
  const auto abandoned = HttpTransport::Send({.url = server.Url(), .timeoutSeconds = 0});
  // Both requests must have reached the server, so that the cancelling meets one in flight and not
  // one still to be sent.
  ASSERT_TRUE(StepInRealTimeUntil([&] { return server.Requests().size() == 2; }));
  source.Cancel();
  EXPECT_EQ(cancelled.Take().outcome, Outcome::Aborted);
  // The token ends only the request that carries it; quitting ends the one that is left.
  EXPECT_FALSE(abandoned.IsReady());
  Quit();
  EXPECT_EQ(abandoned.Take().outcome, Outcome::Aborted);
}

}  // namespace
}  // namespace vantorel::engine
