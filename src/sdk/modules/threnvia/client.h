// The client's start-up: the configuration fetch with retries, the region that answers a ping first, and
// the sender for that region. Main thread only: requests run on the HTTP transport and the configuration is
// parsed on a worker, so no frame waits for either.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/cancellation.h"
#include "engine/scene/task.h"
#include "sdk/modules/threnvia/analytics_config.h"
#include "sdk/modules/threnvia/record_stream.h"
#include "sdk/modules/threnvia/threnvia_logs.h"

namespace vantorel::sdk::threnvia {

struct ClientEndpoints {
  // The configuration endpoints; an empty one is never contacted.
  std::string configUrl;
  std::string devConfigUrl;
  StreamEndpoints stream;
};

struct ClientConstants {
  static constexpr int TRY_DELAY_MILLIS = 100;
  static constexpr int MAX_TRY_COUNT = 8;
  static constexpr int MAX_DELAY_MILLIS = 25600;
  static constexpr double PING_TIMEOUT_SECONDS = 1;
};

struct ClientUtils {
  // Up to eight requests, with growing waits between them; none when they all failed.
  static engine::Task<std::optional<AnalyticsConfig>> FetchAnalyticsConfigAsync(std::string url);
  // One request: none for an error status or no connection; throws for a timeout or a body that is not a
  // configuration.
  static engine::Task<std::optional<AnalyticsConfig>> GetAnalyticsConfigAsync(std::string url);
  // The region whose ping was answered first; the first region pinged when the first answer is a failure.
  // A region whose ping host is not a host, with an optional port, is skipped.
  static engine::Task<std::optional<Region>> PingRegionsAsync(AnalyticsConfig config, std::string nonce,
                                                              engine::CancellationToken token);
  // Also fills in `config.bestRegion`.
  static engine::Task<std::optional<Region>> FindBestRegionAsync(AnalyticsConfig* config);
};

class Client {
 public:
  using BatchCompletion = std::function<void(bool success, const std::vector<int>& failedIndexes)>;

  explicit Client(ClientEndpoints endpoints) : _endpoints(std::move(endpoints)), _events(_endpoints.stream) {}

  // Must not be awaited twice at once.
  engine::Task<bool> Initialize(Environment environment);

  bool Initialized() const { return _initialized; }
  const std::optional<AnalyticsConfig>& GetAnalyticsConfig() const { return _analyticsConfig; }
  const std::optional<threnvia::Region>& GetRegion() const { return _region; }
  Events& Sender() { return _events; }

  // Before the client is initialised this completes without calling back.
  engine::Task<void> SendBatchedEvents(std::vector<engine::Json> events, BatchCompletion onComplete);
  engine::Task<void> SendEvent(engine::Json event, std::function<void(bool)> onComplete);

 private:
  const std::string TAG = "Client";
  ClientEndpoints _endpoints;
  Events _events;
  bool _initialized = false;
  std::optional<AnalyticsConfig> _analyticsConfig;
  std::optional<threnvia::Region> _region;
};

}  // namespace vantorel::sdk::threnvia
