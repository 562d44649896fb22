// The servers that the analytics client talks to in the tests, all on 127.0.0.1: a real record stream
// (kinesalite, under node), an identity pool that hands out credentials, and the configuration endpoint
// with its ping hosts.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/io/json.h"
#include "support/http/loopback_server.h"
#include "support/process/child_process.h"

namespace vantorel::test {

// Throws when node or the package cannot be started, so that a test that needs it fails.
class RecordStreamServer {
 public:
  RecordStreamServer();

  std::string Url() const;
  void CreateStream(const std::string& name, int shards = 1);
  // Every record of the stream, oldest first, as the JSON that its data holds.
  std::vector<engine::Json> Records(const std::string& name);
  // The answer's JSON; throws for a status other than 200.
  engine::Json Call(const std::string& target, const engine::Json& body);

 private:
  std::unique_ptr<ChildProcess> _node;
  int _port = 0;
};

// GetId and GetCredentialsForIdentity. Each grant has a new key, a new token and a lifetime on `clock`.
class IdentityPoolServer {
 public:
  explicit IdentityPoolServer(const engine::Clock& clock);

  std::string Url() const { return _server.Url("/"); }
  // Seconds for which the next grants are valid.
  void SetLifetime(double seconds) { _lifetime = seconds; }
  void SetFailing(bool failing) { _failing = failing; }
  int Grants() const { return _grants; }
  // The token of the latest grant.
  std::string CurrentToken() const { return "token-" + std::to_string(_grants.load()); }
  std::vector<LoopbackServer::Request> Requests() const { return _server.Requests(); }

 private:
  const engine::Clock& _clock;
  std::atomic<double> _lifetime = 3600;
  std::atomic<bool> _failing = false;
  std::atomic<int> _grants = 0;
  LoopbackServer _server;
};

// The configuration endpoint and one ping host per region. Regions point at the given stream and pool.
struct ConfigServers {
  explicit ConfigServers(int regions = 1);

  // A configuration whose regions ping the hosts of `pings`.
  engine::Json Config(const std::string& streamName = "events") const;
  void ServeConfig(const engine::Json& config);

  LoopbackServer config;
  std::vector<std::unique_ptr<LoopbackServer>> pings;
};

}  // namespace vantorel::test
