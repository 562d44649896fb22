// The sender: signed PutRecords and PutRecord requests to the region's record stream, with temporary
// credentials from the region's identity pool (GetId, then GetCredentialsForIdentity). The credentials are
// kept in memory only, never logged or stored, and renewed shortly before they expire.
//
// Main thread only. Every request runs on the engine's HTTP transport and is awaited by a routine, so no
// frame waits for the network, and quitting aborts what is under way.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/io/http_transport.h"
#include "engine/io/json.h"
#include "engine/scene/task.h"
#include "sdk/modules/threnvia/analytics_config.h"

namespace vantorel::sdk::threnvia {

// Full URLs that take the place of those that the region's name gives; empty ones do not.
struct StreamEndpoints {
  std::string recordStream;
  std::string identityPool;
};

class Events {
 public:
  static constexpr double RequestTimeoutSeconds = 30;
  static constexpr int MaxRetries = 3;
  // Credentials this close to their expiry are renewed before a request.
  static constexpr double RenewalMarginSeconds = 300;

  explicit Events(StreamEndpoints endpoints = {}) : _endpoints(std::move(endpoints)) {}

  // False, with a warning, for a region whose name may not stand in a host name.
  bool Initialize(const Region& region);

  // The positions of the records that did not arrive, or none when all did. A request that fails as a
  // whole, after its retries, fails every record.
  engine::Task<std::optional<std::vector<int>>> SendBatchedEvents(std::vector<engine::Json> events);
  engine::Task<bool> SendEvent(engine::Json event);

  const std::string& RecordStreamUrl() const { return _kinesisRegion; }
  const std::string& IdentityPoolUrl() const { return _identityUrl; }
  // For tests: forgets the credentials' expiry, as if they had run out.
  void ExpireCredentials() { _credentials.expiration = {}; }

 private:
  struct Credentials {
    std::string accessKeyId;
    std::string secretKey;
    std::string sessionToken;
    engine::DateTime expiration;
  };

  void CreateAccessToken(const Region& region);
  engine::Task<std::optional<std::vector<int>>> PutRecords(std::vector<engine::Json> events);
  engine::Task<bool> PutRecord(engine::Json event);
  engine::Task<bool> RenewCredentials();
  // The answer with status 200, after the retries; throws std::runtime_error otherwise.
  engine::Task<engine::Json> Call(std::string target, std::string body);
  static engine::Json Record(const engine::Json& event);

  const std::string TAG = "Events";
  StreamEndpoints _endpoints;
  Region _region;
  std::string _identityUrl;
  std::string _identityId;
  Credentials _credentials;
  std::string _kinesisRegion;
  std::string _kinesisStreamName;
};

}  // namespace vantorel::sdk::threnvia
