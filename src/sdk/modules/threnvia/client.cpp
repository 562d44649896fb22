/*
 * Takes the sender from a configuration URL to a working region, then passes events on to it.
 * Client::Initialize fetches and parses the configuration with retries, pings the listed regions
 * side by side and hands the winner to `_events`. Fetching and pinging each yield an optional, and
 * an empty one ends the start-up with a warning and leaves `_initialized` as it was. Both send
 * methods look at that flag first, so Initialize has to succeed before events go out.
 */
#include "sdk/modules/threnvia/client.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/secure_random.h"
#include "engine/io/http_transport.h"
#include "engine/scene/runtime.h"
#include "engine/scene/waits.h"

namespace vantorel::sdk::threnvia {

using namespace engine;

namespace {

// "host" or "host:port", so that a server's answer cannot change the ping's path.
bool IsPingHost(std::string_view host) {
  // A second colon stays in the port part and fails the digit test, so "a:1:2" is refused, as is
  // "a:" with nothing after its colon.
  const size_t colon = host.find(':');
  const std::string_view name = host.substr(0, colon);
  const std::string_view port = colon == std::string_view::npos ? "" : host.substr(colon + 1);
  const auto hostChar = [](char c) {
    // The cast matters: isalnum is undefined for the negative values that a plain char may hold.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
  };
  return !name.empty() && std::ranges::all_of(name, hostChar) &&
         (colon == std::string_view::npos ||
          (!port.empty() && port.size() <= 5 &&
           std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; })));
}

std::string Failure(std::string_view what, std::string_view message) {
  return fmt::format("{} failed -> message : {}\nstack trace : ", what, message);
}

}  // namespace

Task<std::optional<AnalyticsConfig>> ClientUtils::GetAnalyticsConfigAsync(std::string url) {
  HttpRequest request{.url = std::move(url)};
  const Future<HttpResponse> asking = HttpTransport::Send(std::move(request));
  HttpResponse response = co_await asking;
  if (response.outcome == HttpResponse::Outcome::TimedOut) throw std::runtime_error(response.error);
  if (response.outcome != HttpResponse::Outcome::Answered) {
    ThrenviaLogs::Warning(Failure("GetAnalyticsConfigAsync", response.error), "GetAnalyticsConfigAsync");
    co_return std::nullopt;
  }
  if (!response.IsSuccess()) co_return std::nullopt;
  // Parsed off the main thread: the reply may be large.
  const Future<AnalyticsConfig> parsing =
      RunOnWorker([body = std::move(response.body)] { return AnalyticsConfig::Parse(body); });
  co_return co_await parsing;
}

Task<std::optional<AnalyticsConfig>> ClientUtils::FetchAnalyticsConfigAsync(std::string url) {
  // The try encloses the whole loop, so a timeout or an unreadable body, for which
  // GetAnalyticsConfigAsync throws, ends the attempts at once. Only an empty result leads to
  // another request.
  try {
    for (int n = 0; n < ClientConstants::MAX_TRY_COUNT;) {
      std::optional<AnalyticsConfig> config = co_await GetAnalyticsConfigAsync(url);
      if (config) co_return config;
      // The wait doubles with each failure: 100 ms for n = 0, 200 for n = 1, up to 12800 for n =
      // 7.
      const int most =
          std::min(ClientConstants::TRY_DELAY_MILLIS * (1 << n), ClientConstants::MAX_DELAY_MILLIS);
      // From the system's generator: the game's seeded sequence must not depend on when a server answers.
      const int least = static_cast<int>(std::floor(0.9 * most));
      // Spreads the wait over the top tenth of `most`: for 100, `least` is 90 and the wait falls
      // between 90 and 99 ms.
      const int wait = least + static_cast<int>(SecureRandom::Below(most - least));
      co_await WaitForRealSeconds(wait / 1000.0);
      ++n;
    }
  } catch (const std::exception& failure) {
    ThrenviaLogs::Warning(Failure("FetchAnalyticsConfigAsync", failure.what()), "FetchAnalyticsConfigAsync");
  }
  co_return std::nullopt;
}

// `config` is the coroutine's own copy, so the indexes kept in `pinged` stay right across the
// wait, whatever happens to the caller's object.
Task<std::optional<Region>> ClientUtils::PingRegionsAsync(AnalyticsConfig config, std::string nonce,
                                                          CancellationToken token) {
  if (nonce.empty()) co_return std::nullopt;
  std::vector<Future<HttpResponse>> pings;
  // The region of each ping.
  std::vector<size_t> pinged;
  for (size_t i = 0; i < config.regions.size(); ++i) {
    const Region& region = config.regions[i];
    if (!IsPingHost(region.cloudPing)) {
      ThrenviaLogs::Warning("The ping host " + Json(region.cloudPing).dump() + " is not valid; skipped",
                            "PingRegionsAsync");
      continue;
    }
    HttpRequest request{.url = "http://" + region.cloudPing + "/ping?m=" + nonce,
                        .timeoutSeconds = ClientConstants::PING_TIMEOUT_SECONDS,
                        .cancellation = token};
    pings.push_back(HttpTransport::Send(std::move(request)));
    // Keeps the two lists in step when a region is skipped: if region 0 is refused and 1 and 2 are
    // pinged, `pinged` is {1, 2} and ping 0 belongs to region 1.
    pinged.push_back(i);
  }
  if (pings.empty()) {
    ThrenviaLogs::Warning(Failure("PingRegionsAsync", "There is no region to ping"), "PingRegionsAsync");
    co_return std::nullopt;
  }
  std::optional<size_t> winner;
  co_await WaitUntil([&pings, &winner] {
    winner = FirstSettled<HttpResponse>(pings);
    return winner.has_value();
  });
  const HttpResponse response = pings[*winner].Take();
  // A reply with an error status still wins, since only the outcome is looked at. After a failed
  // first ping the others are not waited for.
  if (response.outcome != HttpResponse::Outcome::Answered) {
    ThrenviaLogs::Warning(Failure("PingRegionsAsync", response.error), "PingRegionsAsync");
    co_return config.regions[pinged.front()];
  }
  const std::string& host = config.regions[pinged[*winner]].cloudPing;
  // Several regions may share a ping host; the first of them in the configuration is returned. The
  // search cannot come up empty, because the host was read from the same list.
  co_return *std::ranges::find(config.regions, host, &Region::cloudPing);
}

Task<std::optional<Region>> ClientUtils::FindBestRegionAsync(AnalyticsConfig* config) {
  constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string nonce;
  // Letters and digits need no escaping in the ping's query string.
  for (int i = 0; i < 8; ++i) nonce += Alphabet[SecureRandom::Below(Alphabet.size())];
  const CancellationSource source;
  std::optional<Region> region = co_await PingRegionsAsync(*config, nonce, source.Token());
  // Every ping carries this source's token, so the slower ones are called off once the result is
  // known.
  source.Cancel();
  if (region) config->bestRegion = region->region;
  co_return region;
}

Task<bool> Client::Initialize(Environment environment) {
  const std::string& url =
      environment == Environment::Production ? _endpoints.configUrl : _endpoints.devConfigUrl;
  if (url.empty()) {
    ThrenviaLogs::Warning("No configuration endpoint is set", TAG);
    ThrenviaLogs::Warning("Couldn't fetch AnalyticsConfig", TAG);
    // Returns the flag rather than false: a client that was initialised earlier still reports true
    // here.
    co_return _initialized;
  }
  _analyticsConfig = co_await ClientUtils::FetchAnalyticsConfigAsync(url);
  if (!_analyticsConfig) {
    ThrenviaLogs::Warning("Couldn't fetch AnalyticsConfig", TAG);
    co_return _initialized;
  }
  // The pointer leads into `_analyticsConfig`, which must stay in place while the pings run; a
  // second Initialize at the same time would replace it.
  _region = co_await ClientUtils::FindBestRegionAsync(&*_analyticsConfig);
  if (!_region || !_events.Initialize(*_region)) {
    ThrenviaLogs::Warning("Couldn't fetch AnalyticsConfig", TAG);
    co_return _initialized;
  }
  ThrenviaLogs::Info(
      "region : " + _region->region + "\ncloudPing : " + _region->cloudPing + "\npoolId : " + _region->poolId,
      TAG);
  _initialized = true;
  co_return true;
}

Task<void> Client::SendBatchedEvents(std::vector<Json> events, BatchCompletion onComplete) {
  if (!_initialized) co_return;
  const std::optional<std::vector<int>> failed = co_await _events.SendBatchedEvents(std::move(events));
  // No list and an empty list both count as success; otherwise the callback gets the indexes of
  // the failed events.
  if (onComplete) onComplete(!failed.has_value() || failed->empty(), failed.value_or(std::vector<int>()));
}

Task<void> Client::SendEvent(Json event, std::function<void(bool)> onComplete) {
  if (!_initialized) {
    // Unlike the batch form, this one reports failure before initialisation, so its caller always
    // gets an answer.
    if (onComplete) onComplete(false);
    co_return;
  }
  const bool sent = co_await _events.SendEvent(std::move(event));
  if (onComplete) onComplete(sent);
}

}  // namespace vantorel::sdk::threnvia
