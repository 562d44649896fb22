#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vantorel::test {

// A real HTTP server on a free port of 127.0.0.1, for as long as it lives.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    // The path and the query, as they were sent.
    std::string target;
    // Names are in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
  };

  struct Reply {
    enum class Fault {
      None,
      // Says nothing until the server is destroyed.
      Hang,
      // Closes the connection in the middle of the body.
      Drop,
    };

    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    Fault fault = Fault::None;
    // Called outside the server's lock before anything is sent, so that a test can hold one request back
    // while others are served.
    std::function<void()> hold;
  };

  // Called on the server's threads, for one request at a time.
  using Handler = std::function<Reply(const Request&)>;

  // Without a handler, every request gets an empty reply with status 200.
  explicit LoopbackServer(Handler handler = {});
  ~LoopbackServer();

  void SetHandler(Handler handler);
  void SetReply(Reply reply);

  std::string Url(const std::string& path = "") const;
  // All that has arrived so far, answered or not.
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace vantorel::test
