/*
 * Sends HTTP requests in a task style and a routine style, both built on Exchange, which starts
 * the request when constructed and turns the transport's answer into a Response in Finish.
 * SendRequestTask polls for the reply and returns the Response, while SendRequest waits inside a
 * routine and hands it to a callback. The Get, Post and Head forms only fill in the verb, and the
 * ownerless ones queue a routine on the main-thread dispatcher. Routine requests with an id share
 * a map of cancellation sources, through which they can be aborted.
 */
#include "sdk/core/http/vantorel_http_client.h"

#include <nlohmann/json.hpp>

#include "engine/io/http_transport.h"
#include "engine/scene/runtime.h"
#include "engine/scene/waits.h"
#include "sdk/core/common/main_thread_dispatcher.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

using namespace engine;
using Response = VantorelHttpClientResponse;

namespace {

constexpr double PollSeconds = 0.1;

// Holds the routine requests that are under way and have an id. An entry goes when its reply
// arrives or when it is aborted, whichever is first.
struct RoutineRequests : SceneService {
  std::map<int, CancellationSource> byId;
};

std::map<int, CancellationSource>& Requests() {
  return Runtime::Current().Game().Service<RoutineRequests>().byId;
}

// One request, with the log lines that all forms share.
struct Exchange {
  Exchange(const std::string& verb, const std::string& url, const std::string& body,
           const HttpOptions& options, std::string_view tag)
      : verb(verb), shownUrl(VantorelHttpClient::WithoutToken(url)), body(body), tag(tag) {
    // Only these two verbs send the body. The check comes before the log line and the send, so a
    // bad verb leaves no trace of a request; the match is exact, and "get" is refused.
    const bool uploads = verb == "POST" || verb == "PUT";
    if (!uploads && verb != "GET" && verb != "HEAD" && verb != "DELETE") {
      throw std::invalid_argument("Unsupported HTTP verb: " + verb);
    }
    auto headers = options.headers;
    // `emplace` does not overwrite, so a "Content-Type" already among the caller's headers wins
    // over contentType.
    if (!options.contentType.empty()) headers.emplace("Content-Type", options.contentType);
    SDKLog::Write(LogLevel::Info, fmt::format("Sent {} request. Url: {} - Body: {}", verb, shownUrl, body),
                  tag);
    // The transport gets the real URL; shownUrl, with the token masked, is for texts that people
    // read.
    reply = HttpTransport::Send({.url = url,
                                 .method = verb,
                                 .headers = {headers.begin(), headers.end()},
                                 .body = uploads ? body : "",
                                 .timeoutSeconds = static_cast<double>(options.timeout),
                                 .cancellation = abort.Token()});
  }

  // Takes the answer out of the reply, so both callers call it once and only when the reply is
  // ready. ConnectionError is the starting assumption, replaced when the outcome says otherwise.
  // Status 204 or 302 gives Success with an empty error; 404 gives ProtocolError with "HTTP status
  // 404" and keeps the body.
  Response Finish() const {
    HttpResponse answer = reply.Take();
    Response response{HttpResult::ConnectionError, std::move(answer.error), std::move(answer.body)};
    if (answer.outcome == HttpResponse::Outcome::BadAnswer) response.result = HttpResult::DataProcessingError;
    if (answer.outcome == HttpResponse::Outcome::Answered) {
      if (answer.status < 400) return {HttpResult::Success, "", std::move(response.response)};
      response.result = HttpResult::ProtocolError;
      response.error = fmt::format("HTTP status {}", answer.status);
    }
    // Tagged with the verb, which the line does not otherwise name.
    SDKLog::Write(LogLevel::Warning,
                  fmt::format("{} - Url : {} - Body : {} - Error message : {}", NameOf(response.result),
                              shownUrl, body, response.error),
                  verb);
    return response;
  }

  std::string verb;
  std::string shownUrl;
  std::string body;
  // A view, not a copy: the text must outlive the exchange, as the literals passed by both callers
  // do.
  std::string_view tag;
  // Copies of a source have to share one state: AbortRoutineRequest cancels the copy kept in the
  // map, and SendRequest then asks this one.
  CancellationSource abort;
  Future<HttpResponse> reply;
};

}  // namespace

// "/a?token=abc&x=1" becomes "/a?token=***&x=1". The keys include their "?" or "&", so a key such
// as "mytoken" is left alone.
std::string VantorelHttpClient::WithoutToken(std::string url) {
  for (const std::string_view key : {"?token=", "&token="}) {
    for (size_t at = url.find(key); at != url.npos; at = url.find(key, at)) {
      // Moving past the key first keeps the next search from finding the same place again.
      at += key.size();
      // When no "&" or "#" follows, the search gives npos, the count exceeds what is left, and
      // `replace` cuts it to the end of the string.
      url.replace(at, url.find_first_of("&#", at) - at, "***");
    }
  }
  return url;
}

// The parameters are taken by value because the coroutine's frame must keep them across each wait.
Task<Response> VantorelHttpClient::SendRequestTask(std::string verb, std::string url, std::string body,
                                                   HttpOptions options) {
  try {
    const Exchange exchange(verb, url, body, options, "SendRequestTask");
    // Cancellation is tested before the reply, so a reply that is ready by the time the token is
    // cancelled is dropped and the result is Canceled.
    while (!options.cancellation.IsCancelled()) {
      if (exchange.reply.IsReady()) co_return exchange.Finish();
      co_await WaitForRealSeconds(PollSeconds);
    }
    // The transport holds the exchange's own token, not the caller's, so the cancellation has to
    // be passed on.
    exchange.abort.Cancel();
    Response canceled{Result::Canceled, "Canceled request. Url : " + exchange.shownUrl + " - Body : " + body};
    SDKLog::Write(LogLevel::Warning, canceled.error, exchange.tag);
    co_return canceled;
  } catch (const std::exception& error) {
    SDKLog::Error({"{}", "SendRequestTask"}, error.what());
    throw;
  }
}

Task<Response> VantorelHttpClient::GetAsync(std::string url, HttpOptions options) {
  return SendRequestTask("GET", std::move(url), "", std::move(options));
}

Task<Response> VantorelHttpClient::PostAsync(std::string url, std::string body, HttpOptions options) {
  return SendRequestTask("POST", std::move(url), std::move(body), std::move(options));
}

Task<Response> VantorelHttpClient::HeadAsync(std::string url, HttpOptions options) {
  return SendRequestTask("HEAD", std::move(url), "", std::move(options));
}

// The part of PostAsyncWithType that does not depend on T; `read` stores the parsed value in the
// caller's result. An exception from `read` also ends as Unknown, with its text as the error.
Task<Response> VantorelHttpClient::PostJson(std::string url, std::string body, HttpOptions options,
                                            std::function<void(const Json&)> read) {
  options.contentType = HttpOptions::JsonContentType;
  const Response reply = co_await PostAsync(std::move(url), std::move(body), std::move(options));
  Response outcome{Result::Unknown, reply.error};
  // Finish has logged this failure already, and the error body is not parsed.
  if (reply.result == Result::ProtocolError) co_return outcome;
  try {
    const auto json =
        reply.result == Result::Success ? ParseJson(reply.response, &outcome.error) : std::nullopt;
    // outcome.error holds the reply's error or, after a success, what ParseJson wrote there, so
    // one catch serves both cases.
    if (!json) throw std::runtime_error(outcome.error);
    read(*json);
    outcome = {Result::Success};
  } catch (const std::exception& error) {
    outcome.error = error.what();
    SDKLog::Error({"{}", "PostAsyncWithType"}, outcome.error);
  }
  co_return outcome;
}

Routine VantorelHttpClient::SendRequest(std::string verb, std::string url, std::string body,
                                        Completion onComplete, HttpOptions options) {
  const Exchange exchange(verb, url, body, options, "SendRequest");
  // Entered after the exchange is built, so a refused verb leaves no entry, and before the first
  // wait, so the request can be aborted from then on.
  if (options.requestId) Requests()[*options.requestId] = exchange.abort;
  co_await WaitUntil([&] { return exchange.reply.IsReady(); });
  // An abort has freed the id already, and another request may have it by now.
  if (options.requestId && !exchange.abort.IsCancelled()) Requests().erase(*options.requestId);
  const Response response = exchange.Finish();
  // Runs after the id has been freed, so the callback may start a new request with the same id.
  if (onComplete) onComplete(response);
}

Routine VantorelHttpClient::GetRoutine(std::string url, Completion onComplete, HttpOptions options) {
  return SendRequest("GET", std::move(url), "", std::move(onComplete), std::move(options));
}

Routine VantorelHttpClient::PostRoutine(std::string url, std::string body, Completion onComplete,
                                        HttpOptions options) {
  return SendRequest("POST", std::move(url), std::move(body), std::move(onComplete), std::move(options));
}

Routine VantorelHttpClient::HeadRoutine(std::string url, Completion onComplete, HttpOptions options) {
  return SendRequest("HEAD", std::move(url), "", std::move(onComplete), std::move(options));
}

void VantorelHttpClient::GetRoutineOwnerless(std::string url, Completion onComplete, HttpOptions options) {
  MainThreadDispatcher::Enqueue(GetRoutine(std::move(url), std::move(onComplete), std::move(options)));
}

void VantorelHttpClient::PostRoutineOwnerless(std::string url, std::string body, Completion onComplete,
                                              HttpOptions options) {
  MainThreadDispatcher::Enqueue(
      PostRoutine(std::move(url), std::move(body), std::move(onComplete), std::move(options)));
}

void VantorelHttpClient::HeadRoutineOwnerless(std::string url, Completion onComplete, HttpOptions options) {
  MainThreadDispatcher::Enqueue(HeadRoutine(std::move(url), std::move(onComplete), std::move(options)));
}

void VantorelHttpClient::AbortRoutineRequest(int requestId) {
  // `extract` removes the entry before it is cancelled, so a second abort with the same id finds
  // nothing. For an unknown id the node is empty and nothing happens.
  if (const auto request = Requests().extract(requestId)) request.mapped().Cancel();
}

}  // namespace vantorel::sdk
