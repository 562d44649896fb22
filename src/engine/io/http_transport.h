// HTTP and HTTPS, on a thread of its own. Certificates are verified, and no other protocol is spoken. A
// redirect is followed only while it stays with the server that was asked (see MayRedirect); one that
// would leave it fails the request, before anything is sent elsewhere. The runtime holds the transport;
// Send is safe from any thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/cancellation.h"
#include "engine/core/future.h"

namespace vantorel::engine {

// What a request is signed with, by AWS Signature Version 4.
struct HttpSigning {
  std::string region;
  std::string service;
  std::string accessKeyId;
  std::string secretKey;
};

struct HttpRequest {
  std::string url;
  std::string method = "GET";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // For the whole exchange, on the system's clock; 0 or less means no limit.
  double timeoutSeconds = 10;
  // Cancelling aborts the request within a few hundredths of a second.
  CancellationToken cancellation;
  // A signed request follows no redirect.
  std::optional<HttpSigning> signing;
};

struct HttpResponse {
  enum class Outcome {
    // The server answered, with whatever status.
    Answered,
    // The network is off, the address is bad, the connection failed or broke, or the server sent the
    // request elsewhere.
    ConnectionFailed,
    TimedOut,
    // The answer was malformed, or too large to keep.
    BadAnswer,
    Aborted,
  };

  Outcome outcome = Outcome::Aborted;
  int status = 0;
  std::string body;
  // Why there is no answer. It quotes neither the URL's path and query nor a header.
  std::string error;

  bool IsSuccess() const { return outcome == Outcome::Answered && status >= 200 && status < 300; }
};

class HttpTransport {
 public:
  HttpTransport();
  // Aborts what is under way, without waiting for any server.
  ~HttpTransport();

  // Returns at once. The future always gets a response, never an exception.
  static Future<HttpResponse> Send(HttpRequest request);

 private:
  class Loop;
  std::unique_ptr<Loop> _loop;
};

// Whether a redirect from `from` to `location` (which may be relative to it) stays with the same host and
// port, over HTTP or HTTPS, and does not go from HTTPS to HTTP.
bool MayRedirect(std::string_view from, std::string_view location);

// Percent-encodes all but letters, digits and "-._~", for a key or a value of a query.
std::string UrlEncode(std::string_view text);

}  // namespace vantorel::engine
