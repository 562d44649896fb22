// The service's configuration: where events may go, the client's public address and three tunables. Read
// from the configuration endpoint's JSON; keys are the member names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/json.h"

namespace vantorel::sdk::threnvia {

struct ClientConfig {
  static constexpr int DefaultSessionIdleTimeout = 60;
  static constexpr int DefaultBatchSize = 10;
  static constexpr int DefaultBatchTimeoutMs = 2000;
  // The stream takes 500 records a request, and a file holds one more than the batch size.
  static constexpr int MaxBatchSize = 499;

  // Seconds.
  int sessionIdleTimeout = DefaultSessionIdleTimeout;
  int batchSize = DefaultBatchSize;
  int batchTimeoutMs = DefaultBatchTimeoutMs;
};

struct Region {
  // A host, with or without a port, that answers pings.
  std::string cloudPing;
  // The cloud region's system name, such as "eu-west-1".
  std::string region;
  std::string poolId;
  std::string streamName;

  // Whether the name may stand in a host name: lower-case letters, digits and hyphens.
  bool HasValidName() const;
};

struct AnalyticsConfig {
  // Throws std::invalid_argument when the reply is not an object. A field of another form, and a tunable out
  // of its range, give way to the default, with a warning; a region that is not an object is skipped, and a
  // missing "config" gives all three defaults. A whole number written as a real, such as 20.0, is that
  // number.
  static AnalyticsConfig FromJson(const engine::Json& json);
  // The reply's text; throws std::invalid_argument when it is not JSON. A number too large for a double is
  // out of range where it stands, and does not make the whole reply unreadable.
  static AnalyticsConfig Parse(std::string_view reply);

  // The first region of that name, or an empty one.
  Region GetRegion(const std::string& name) const;
  Region GetDefaultRegion() const { return GetRegion(defaultRegion); }

  std::string status;
  std::string defaultRegion;
  // Filled by the client with the chosen region's name.
  std::string bestRegion;
  std::vector<Region> regions;
  std::string requestIp;
  ClientConfig config;
};

}  // namespace vantorel::sdk::threnvia
