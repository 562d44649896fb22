/*
 * Sends HTTP requests with libcurl on a background thread and answers through futures. Send
 * refuses at once what cannot go out, and otherwise queues a Transfer in the current transport's
 * Loop. The thread, started by the first queued request, begins waiting transfers, drops cancelled
 * ones, drives the network and finishes what is done. The mutex guards the queue; a transfer that
 * has moved to the thread's own list is handled by that thread alone. Destroying an unfinished
 * transfer answers Aborted, which covers both cancelling and shutting down.
 */
#include "engine/io/http_transport.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/io/network.h"

namespace vantorel::engine {
namespace {

using Outcome = HttpResponse::Outcome;

constexpr size_t MaxBodyBytes = 8 << 20;
// Cancellation is seen only when the loop comes round, so the poll is short while transfers are
// active.
constexpr int BusyPollMilliseconds = 20;
constexpr int IdlePollMilliseconds = 60'000;

HttpTransport* current = nullptr;

HttpResponse Failure(Outcome outcome, std::string error) {
  return {.outcome = outcome, .error = std::move(error)};
}

Outcome OutcomeOf(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return Outcome::TimedOut;
    // Receive brings about the write error by refusing a body that is too long, which makes it a
    // bad answer and not a failed connection.
    case CURLE_WRITE_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING: return Outcome::BadAnswer;
    default: return Outcome::ConnectionFailed;
  }
}

bool BreaksALine(const std::pair<std::string, std::string>& header) {
  return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

std::string PartOf(const Url& url, CURLUPart part) {
  char* text = nullptr;
  // Asking for the default port makes an https address without a port equal to one that names 443.
  // A missing part gives an empty text.
  if (curl_url_get(url.get(), part, &text, part == CURLUPART_PORT ? CURLU_DEFAULT_PORT : 0) != CURLUE_OK)
    return "";
  std::string copy = part == CURLUPART_PORT ? text : ToLower(text);
  curl_free(text);
  return copy;
}

// `name` in lower case.
bool IsHeader(std::string_view line, std::string_view name) {
  return line.size() > name.size() && line[name.size()] == ':' &&
         ToLower(line.substr(0, name.size())) == name;
}

// One request, from Send until its response is set.
class Transfer {
 public:
  explicit Transfer(HttpRequest request) : _request(std::move(request)) {}
  Transfer(const Transfer&) = delete;

  // The easy handle must leave the multi handle before it is cleaned up, and the header list must
  // last as long as the handle that uses it. After Finish the promise is set a second time here,
  // so this relies on its first value standing.
  ~Transfer() {
    if (_easy) {
      curl_multi_remove_handle(_multi, _easy);
      curl_easy_cleanup(_easy);
    }
    curl_slist_free_all(_headers);
    _promise.SetValue(Failure(Outcome::Aborted, "Request aborted"));
  }

  Future<HttpResponse> Response() const { return _promise.GetFuture(); }
  bool Owns(const CURL* easy) const { return easy == _easy; }
  bool IsCancelled() const { return _request.cancellation.IsCancelled(); }

  void Begin(CURLM* multi) {
    _multi = multi;
    _easy = curl_easy_init();
    Set(CURLOPT_URL, _request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A signature covers the host and path it was made for, so a signed request follows no
    // redirect, and a 3xx answer is handed back as it is.
    Set(CURLOPT_FOLLOWLOCATION, _request.signing ? 0L : 1L);
    Set(CURLOPT_MAXREDIRS, 8L);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Without this, aborting would wait for a name lookup that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    // libcurl reads 0 as no limit, so rounding up matters for a tiny timeout: 0.0004 seconds
    // becomes 1 millisecond.
    Set(CURLOPT_TIMEOUT_MS,
        std::lround(std::ceil(std::clamp(_request.timeoutSeconds, 0.0, 86'400.0) * 1000)));
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, &_body);
    Set(CURLOPT_HEADERFUNCTION, &Transfer::ReceiveHeader);
    Set(CURLOPT_HEADERDATA, this);
    SetMethod();
    for (const auto& [name, value] : _request.headers) {
      _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
    }
    Set(CURLOPT_HTTPHEADER, _headers);
    if (const auto& signing = _request.signing) {
      Set(CURLOPT_AWS_SIGV4, fmt::format("aws:amz:{}:{}", signing->region, signing->service).c_str());
      Set(CURLOPT_USERNAME, signing->accessKeyId.c_str());
      Set(CURLOPT_PASSWORD, signing->secretKey.c_str());
    }
    curl_multi_add_handle(_multi, _easy);
  }

  void Finish(CURLcode code) {
    // Checked before the code, since the refusal comes back from libcurl as a write error, which
    // would be reported as BadAnswer.
    if (_refusedRedirect) {
      return _promise.SetValue(Failure(Outcome::ConnectionFailed, "Refused a redirect to another server"));
    }
    if (code != CURLE_OK) return _promise.SetValue(Failure(OutcomeOf(code), curl_easy_strerror(code)));
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    _promise.SetValue(HttpResponse{Outcome::Answered, static_cast<int>(status), std::move(_body)});
  }

 private:
  // curl_easy_setopt is variadic and converts nothing, so the caller must pass the exact type:
  // long for plain numbers, hence 0L and 1L, and curl_off_t for a _LARGE option.
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(_easy, option, value);
  }

  void SetMethod() {
    const std::string& method = _request.method;
    if (method == "POST" || method == "PUT") {
      // libcurl does not copy POSTFIELDS, so the body must stay in _request until the transfer
      // ends. The explicit size lets the body contain zero bytes.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
      Set(CURLOPT_POSTFIELDS, _request.body.c_str());
    }
    if (method == "HEAD") {
      Set(CURLOPT_NOBODY, 1L);
    } else if (method != "GET" && method != "POST") {
      // A PUT is a POST under another name, and a method such as DELETE is a GET under another
      // name.
      Set(CURLOPT_CUSTOMREQUEST, method.c_str());
    }
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes libcurl end the transfer. The limit is on the body as
    // a whole: 8 << 20 = 8,388,608 bytes.
    if (body.size() + count > MaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
  }

  // Sees the headers of every answer on the way, redirects included, before the library acts on them.
  static size_t ReceiveHeader(char* bytes, size_t, size_t count, void* target) {
    auto& transfer = *static_cast<Transfer*>(target);
    const std::string_view line(bytes, count);
    // The status as the library read it from the answer whose headers these are: a status line that is
    // read here in another way could hide a redirect that the library then follows.
    long status = 0;
    curl_easy_getinfo(transfer._easy, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 300 && status < 400 && IsHeader(line, "location") && !transfer._request.signing) {
      // To the library, an empty location is no redirect.
      const std::string_view location = Trim(line.substr(line.find(':') + 1));
      const char* current = nullptr;
      curl_easy_getinfo(transfer._easy, CURLINFO_EFFECTIVE_URL, &current);
      if (!location.empty() && (!current || !MayRedirect(current, location))) {
        transfer._refusedRedirect = true;
        return 0;
      }
    }
    return count;
  }

  HttpRequest _request;
  Promise<HttpResponse> _promise;
  bool _refusedRedirect = false;
  std::string _body;
  CURLM* _multi = nullptr;
  CURL* _easy = nullptr;
  curl_slist* _headers = nullptr;
};

}  // namespace

class HttpTransport::Loop {
 public:
  ~Loop() {
    if (!_thread.joinable()) return;
    // The flag is set before the wake-up, which ends a poll that may have a minute to go. Leaving
    // Run destroys its active transfers, so they are off the multi handle before it is cleaned up.
    // Without a thread there is no multi handle either.
    _stopping = true;
    curl_multi_wakeup(_multi);
    _thread.join();
    curl_multi_cleanup(_multi);
  }

  Future<HttpResponse> Add(HttpRequest request) {
    const std::lock_guard lock(_mutex);
    // A game that contacts nobody pays for neither the library's start nor the thread.
    if (!_thread.joinable()) {
      [[maybe_unused]] static const CURLcode Initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
      _multi = curl_multi_init();
      _thread = std::thread(&Loop::Run, this);
    }
    Future<HttpResponse> response = _waiting.emplace_back(std::move(request)).Response();
    curl_multi_wakeup(_multi);
    return response;
  }

 private:
  void Run() {
    // A list, because libcurl holds pointers into each transfer that has begun; splice hands over
    // the nodes without moving the objects.
    std::list<Transfer> active;
    while (!_stopping) {
      {
        const std::lock_guard lock(_mutex);
        for (Transfer& transfer : _waiting) transfer.Begin(_multi);
        active.splice(active.end(), _waiting);
      }
      active.remove_if([](const Transfer& transfer) { return transfer.IsCancelled(); });
      int count = 0;
      curl_multi_perform(_multi, &count);
      while (const CURLMsg* done = curl_multi_info_read(_multi, &count)) {
        const auto transfer =
            std::ranges::find_if(active, [&](auto& t) { return t.Owns(done->easy_handle); });
        // Finish comes first: erasing removes the handle, after which the message in `done` is no
        // longer valid.
        transfer->Finish(done->data.result);
        active.erase(transfer);
      }
      curl_multi_poll(_multi, nullptr, 0, active.empty() ? IdlePollMilliseconds : BusyPollMilliseconds,
                      nullptr);
    }
  }

  std::mutex _mutex;
  std::list<Transfer> _waiting;
  std::atomic<bool> _stopping = false;
  CURLM* _multi = nullptr;
  std::thread _thread;
};

HttpTransport::HttpTransport() : _loop(std::make_unique<Loop>()) { current = this; }

// Cleared before _loop is destroyed, so that a Send made while transfers are being aborted is
// refused and not queued.
HttpTransport::~HttpTransport() { current = nullptr; }

Future<HttpResponse> HttpTransport::Send(HttpRequest request) {
  const Promise<HttpResponse> refusal;
  if (!current) {
    refusal.SetValue(Failure(Outcome::Aborted, "The program is not running"));
  } else if (!Network::IsReachable()) {
    refusal.SetValue(Failure(Outcome::ConnectionFailed, "The network is not reachable"));
  } else if (std::ranges::any_of(request.headers, BreaksALine)) {
    refusal.SetValue(Failure(Outcome::ConnectionFailed, "A header contains a line break"));
  } else {
    return current->_loop->Add(std::move(request));
  }
  return refusal.GetFuture();
}

bool MayRedirect(std::string_view from, std::string_view location) {
  const Url origin(curl_url(), curl_url_cleanup);
  if (curl_url_set(origin.get(), CURLUPART_URL, std::string(from).c_str(), 0) != CURLUE_OK) return false;
  // Set over the origin, a relative location is resolved against it.
  const Url target(curl_url_dup(origin.get()), curl_url_cleanup);
  if (curl_url_set(target.get(), CURLUPART_URL, std::string(location).c_str(), 0) != CURLUE_OK) return false;

  const std::string scheme = PartOf(target, CURLUPART_SCHEME);
  // https is never left for http. The test for an empty host below keeps two addresses without a
  // host from passing as the same server.
  const bool isWeb = scheme == "https" || (scheme == "http" && PartOf(origin, CURLUPART_SCHEME) == "http");
  return isWeb && !PartOf(target, CURLUPART_HOST).empty() &&
         PartOf(target, CURLUPART_HOST) == PartOf(origin, CURLUPART_HOST) &&
         PartOf(target, CURLUPART_PORT) == PartOf(origin, CURLUPART_PORT);
}

std::string UrlEncode(std::string_view text) {
  constexpr std::string_view Plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char byte : text) {
    if (Plain.find(byte) != std::string_view::npos) {
      encoded += byte;
    } else {
      // Goes through unsigned char, since a negative char would not give two hex digits: the byte
      // 0xC3 becomes %C3, and a space %20.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

}  // namespace vantorel::engine
