// The SDK's HTTP client. Main thread only; no call blocks a frame, and a failure is a result, not an
// exception. The value of a URL's "token" key is kept out of the log.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/cancellation.h"
#include "engine/io/json.h"
#include "engine/scene/task.h"
#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

enum class HttpResult {
  None,
  Success,
  ConnectionError,
  ProtocolError,
  DataProcessingError,
  Canceled,
  Unknown
};
VANTOREL_ENUM_NAMES(HttpResult, None, Success, ConnectionError, ProtocolError, DataProcessingError, Canceled,
                    Unknown)

struct VantorelHttpClientResponse {
  HttpResult result = HttpResult::None;
  std::string error;
  // The body, also after an error status.
  std::string response;
};

template <class T>
struct VantorelHttpClientTypedResponse : VantorelHttpClientResponse {
  T data{};
};

struct HttpOptions {
  static constexpr const char* JsonContentType = "application/json";

  // Not an aggregate, so that it may be made inside a `co_await` expression.
  HttpOptions(int timeoutSeconds = 10) : timeout(timeoutSeconds) {}

  int timeout;
  std::map<std::string, std::string> headers;
  std::string contentType;
  // For the task forms.
  engine::CancellationToken cancellation;
  // For the routine forms: see AbortRoutineRequest.
  std::optional<int> requestId;
};

class VantorelHttpClient {
 public:
  using Result = HttpResult;
  using Response = VantorelHttpClientResponse;
  using Completion = std::function<void(const Response&)>;

  // The task forms look for the reply, and for a cancellation, every tenth of a second. The verb is GET,
  // POST, HEAD, PUT or DELETE; any other sends nothing and throws std::invalid_argument.
  static engine::Task<Response> SendRequestTask(std::string verb, std::string url, std::string body,
                                                HttpOptions options);
  static engine::Task<Response> GetAsync(std::string url, HttpOptions options = {});
  static engine::Task<Response> PostAsync(std::string url, std::string body, HttpOptions options = {});
  static engine::Task<Response> HeadAsync(std::string url, HttpOptions options = {});

  // Posts JSON and reads the reply into a T, by its from_json. Every failure is Result::Unknown.
  template <class T, class Json = engine::Json>
  static engine::Task<VantorelHttpClientTypedResponse<T>> PostAsyncWithType(std::string url, std::string body,
                                                                            HttpOptions options = {}) {
    VantorelHttpClientTypedResponse<T> typed;
    const std::function<void(const Json&)> read = [&typed](const Json& json) { json.get_to(typed.data); };
    static_cast<Response&>(typed) =
        co_await PostJson(std::move(url), std::move(body), std::move(options), read);
    co_return typed;
  }

  // The caller runs these on a component of its own. `onComplete` is called once.
  static engine::Routine SendRequest(std::string verb, std::string url, std::string body,
                                     Completion onComplete, HttpOptions options);
  static engine::Routine GetRoutine(std::string url, Completion onComplete, HttpOptions options = {});
  static engine::Routine PostRoutine(std::string url, std::string body, Completion onComplete,
                                     HttpOptions options = {});
  static engine::Routine HeadRoutine(std::string url, Completion onComplete, HttpOptions options = {});

  // These run on the main-thread dispatcher.
  static void GetRoutineOwnerless(std::string url, Completion onComplete, HttpOptions options = {});
  static void PostRoutineOwnerless(std::string url, std::string body, Completion onComplete,
                                   HttpOptions options = {});
  static void HeadRoutineOwnerless(std::string url, Completion onComplete, HttpOptions options = {});

  // The request completes with a connection error. An unknown id is ignored.
  static void AbortRoutineRequest(int requestId);

  // The URL as it may be logged.
  static std::string WithoutToken(std::string url);

 private:
  static engine::Task<Response> PostJson(std::string url, std::string body, HttpOptions options,
                                         std::function<void(const engine::Json&)> read);
};

}  // namespace vantorel::sdk
