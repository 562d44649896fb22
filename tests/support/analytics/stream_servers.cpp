/*
 * Starts a record stream in a node child that reports its port on standard output, then talks to
 * it by HTTP with JSON bodies. Creating a stream, waiting for it and reading it back share one
 * request method, which throws on failure. The credentials server answers from a handler that
 * reads state the test can change between requests. The configuration is built from the addresses
 * of the ping servers, so it is made after them and served separately.
 */
#include "support/analytics/stream_servers.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "sdk/core/utilities/utils.h"

namespace vantorel::test {

using namespace engine;

RecordStreamServer::RecordStreamServer() {
  // Port 0 lets the system pick a free port, so parallel runs don't collide. The line is printed
  // from the listen callback, so once it has been read the server accepts connections.
  const std::string script = fmt::format(
      "const server = require('{}/node_modules/kinesalite')({{createStreamMs: 0, deleteStreamMs: 0}});"
      "server.listen(0, '127.0.0.1', () => console.log('port ' + server.address().port));",
      STREAM_PACKAGE);
  _node = std::make_unique<ChildProcess>(std::vector<std::string>{"node", "-e", script});
  const std::optional<std::string> line = _node->FirstLine();
  if (!line || !line->starts_with("port ")) {
    throw std::runtime_error("The record stream did not start; run scripts/test.sh, which installs it");
  }
  // "port 4567" gives 4567: the prefix checked above is five characters long, with its space.
  _port = std::stoi(line->substr(5));
}

std::string RecordStreamServer::Url() const { return fmt::format("http://127.0.0.1:{}/", _port); }

Json RecordStreamServer::Call(const std::string& target, const Json& body) {
  httplib::Client client("127.0.0.1", _port);
  // The stream checks that a request is signed, not how.
  const httplib::Headers headers = {
      {"X-Amz-Target", "Kinesis_20131202." + target},
      {"X-Amz-Date", "20250602T120000Z"},
      {"Authorization",
       "AWS4-HMAC-SHA256 Credential=test/20250602/eu-west-1/kinesis/aws4_request, "
       "SignedHeaders=host;x-amz-date, "
       "Signature=0"}};
  const auto result = client.Post("/", headers, body.dump(), "application/x-amz-json-1.1");
  // An empty result means that no answer came at all, so the message takes the transport error in
  // place of a body.
  if (!result || result->status != 200) {
    throw std::runtime_error(target +
                             " failed: " + (result ? result->body : httplib::to_string(result.error())));
  }
  // Some operations answer 200 with an empty body, which the parser would reject; those give an
  // empty object.
  return Json::parse(result->body.empty() ? "{}" : result->body);
}

void RecordStreamServer::CreateStream(const std::string& name, int shards) {
  Call("CreateStream", {{"StreamName", name}, {"ShardCount", shards}});
  // A new stream cannot be used until its status is ACTIVE. 200 tries with 10 ms between them
  // allow about two seconds, plus the time of the requests.
  for (int i = 0; i < 200; ++i) {
    if (Call("DescribeStream", {{"StreamName", name}})["StreamDescription"]["StreamStatus"] == "ACTIVE")
      return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  throw std::runtime_error("The stream did not become active");
}

std::vector<Json> RecordStreamServer::Records(const std::string& name) {
  std::vector<Json> records;
  // Kept in a variable because the subscripts refer into the temporary answer, which a loop
  // directly over them could outlive.
  const Json shards = Call("DescribeStream", {{"StreamName", name}})["StreamDescription"]["Shards"];
  for (const Json& shard : shards) {
    // TRIM_HORIZON starts at the oldest record that the shard still holds. The shards are read one
    // after another, each to its end.
    std::string iterator = Call("GetShardIterator", {{"StreamName", name},
                                                     {"ShardId", shard["ShardId"]},
                                                     {"ShardIteratorType", "TRIM_HORIZON"}})["ShardIterator"];
    while (true) {
      const Json page = Call("GetRecords", {{"ShardIterator", iterator}, {"Limit", 10000}});
      for (const Json& record : page["Records"]) {
        records.push_back(Json::parse(sdk::Utils::Base64Decode(record["Data"].get<std::string>())));
      }
      // An open shard keeps handing out a next iterator even when it has nothing more, so an empty
      // page has to end the loop too. A closed shard ends by giving no iterator.
      if (page["Records"].empty() || !page.contains("NextShardIterator")) break;
      iterator = page["NextShardIterator"];
    }
  }
  return records;
}

// The handler captures this object and reads its atomics while the test may be setting them.
// `_server` is the last member and so is destroyed first, while the state that its handler uses
// still exists. The clock is held by reference and must outlive this object.
IdentityPoolServer::IdentityPoolServer(const Clock& clock) : _clock(clock) {
  _server.SetHandler([this](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
    // Checked before anything else, so a failed request never uses up a grant number.
    if (_failing) return {.status = 500, .body = R"({"__type":"InternalErrorException"})"};
    const std::string target =
        request.headers.contains("x-amz-target") ? request.headers.at("x-amz-target") : "";
    // With exceptions off, malformed JSON gives a discarded value that contains no key, so such a
    // request falls through to the 400 below.
    const Json body = Json::parse(request.body, nullptr, false);
    if (target == "AWSCognitoIdentityService.GetId" && body.contains("IdentityPoolId")) {
      return {.body = Json{{"IdentityId", "eu-west-1:0f6c1d52-identity"}}.dump()};
    }
    if (target == "AWSCognitoIdentityService.GetCredentialsForIdentity" && body.contains("IdentityId")) {
      // The number is taken once and used in all three values, so the first grant has "ASIATEST1",
      // "secret/1" and "token-1", the last matching CurrentToken().
      const int grant = ++_grants;
      // Seconds since the Unix epoch on the given clock: at 1000000 with a lifetime of 3600 the
      // grant expires at 1003600.
      const double expiry = (_clock.UtcNow() - DateTime::UnixEpoch()).TotalSeconds() + _lifetime;
      return {.body = Json{{"IdentityId", body["IdentityId"]},
                           {"Credentials",
                            {{"AccessKeyId", fmt::format("ASIATEST{}", grant)},
                             {"SecretKey", fmt::format("secret/{}", grant)},
                             {"SessionToken", fmt::format("token-{}", grant)},
                             {"Expiration", expiry}}}}
                          .dump()};
    }
    return {.status = 400, .body = R"({"__type":"InvalidParameterException"})"};
  });
}

ConfigServers::ConfigServers(int regions) {
  for (int i = 0; i < regions; ++i) pings.push_back(std::make_unique<LoopbackServer>());
}

Json ConfigServers::Config(const std::string& streamName) const {
  // Made an array explicitly, so that no ping servers gives [] and not null.
  Json regions = Json::array();
  const char* names[] = {"eu-west-1", "us-east-1", "ap-south-1"};
  // Region names repeat after three: the fourth server, at index 3, is "eu-west-1" again.
  for (size_t i = 0; i < pings.size(); ++i) {
    const std::string url = pings[i]->Url();
    // "http://127.0.0.1:PORT" without the scheme.
    std::string host = url.substr(url.find("//") + 2);
    if (host.ends_with('/')) host.pop_back();
    regions.push_back({{"cloudPing", host},
                       {"region", names[i % 3]},
                       {"poolId", std::string(names[i % 3]) + ":pool"},
                       {"streamName", streamName}});
  }
  return {{"status", "ok"},
          {"defaultRegion", "eu-west-1"},
          {"regions", regions},
          {"requestIp", "203.0.113.7"},
          {"config", {{"sessionIdleTimeout", 60}, {"batchSize", 10}, {"batchTimeoutMs", 2000}}}};
}

void ConfigServers::ServeConfig(const Json& config) { this->config.SetReply({.body = config.dump()}); }

}  // namespace vantorel::test
