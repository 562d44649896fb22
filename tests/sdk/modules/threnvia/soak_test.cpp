// Ten thousand events through everything that can go wrong between the cache and the stream, and ten
// restarts of the SDK on the same data folder. At the end every event is in the stream, and the cache is
// empty.
#include <set>

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/io/network.h"
#include "sdk/core/analytics/analytics_manager.h"
#include "threnvia_fixture.h"

namespace vantorel::sdk::threnvia {
namespace {

using namespace engine;
using test::LoopbackServer;

// Stands between the client and the stream, and fails requests and records by turns while `faulty`.
class FaultyStream {
 public:
  explicit FaultyStream(test::RecordStreamServer& stream) : _stream(stream) {
    _server.SetHandler([this](const LoopbackServer::Request& request) { return Serve(request); });
  }

  std::string Url() const { return _server.Url("/"); }
  std::atomic<bool> faulty = true;
  std::atomic<int> refusedRecords = 0;
  std::atomic<int> errors = 0;
  std::atomic<int> expired = 0;

  // Whether every kind of fault has reached the client at least once.
  bool HasShownEveryFault() const { return refusedRecords > 0 && errors > 0 && expired > 0; }

 private:
  LoopbackServer::Reply Serve(const LoopbackServer::Request& request) {
    const int turn = ++_turn;
    if (faulty) {
      if (turn % 7 == 0)
        return ++errors, LoopbackServer::Reply{.status = 500, .body = R"({"__type":"InternalFailure"})"};
      if (turn % 11 == 0) {
        ++errors;
        return {.status = 400, .body = R"({"__type":"ProvisionedThroughputExceededException"})"};
      }
      if (turn % 13 == 0) {
        ++expired;
        return {.status = 400, .body = R"({"__type":"ExpiredTokenException"})"};
      }
      if (turn % 17 == 0) return ++errors, LoopbackServer::Reply{.fault = LoopbackServer::Reply::Fault::Drop};
    }
    Json body = Json::parse(request.body);
    const bool refuse = faulty && turn % 3 == 0 && request.headers.at("x-amz-target").ends_with("PutRecords");
    Json forwarded = body;
    std::vector<size_t> refused;
    if (refuse) {
      forwarded["Records"] = Json::array();
      for (size_t i = 0; i < body["Records"].size(); ++i) {
        if (i % 4 == 1) {
          refused.push_back(i);
        } else {
          forwarded["Records"].push_back(body["Records"][i]);
        }
      }
    }
    httplib::Client client(_stream.Url().substr(0, _stream.Url().size() - 1));
    httplib::Headers headers;
    for (const char* name : {"authorization", "x-amz-date", "x-amz-target", "x-amz-security-token"}) {
      if (request.headers.contains(name)) headers.emplace(name, request.headers.at(name));
    }
    const auto answer = client.Post("/", headers, forwarded.dump(), "application/x-amz-json-1.1");
    if (!answer) return {.status = 503};
    if (refused.empty() || answer->status != 200) return {.status = answer->status, .body = answer->body};
    // The stream's answer for the records that it got, with the refused ones put back in their places.
    const Json accepted = Json::parse(answer->body)["Records"];
    Json records = Json::array();
    for (size_t i = 0, next = 0; i < body["Records"].size(); ++i) {
      if (std::ranges::count(refused, i)) {
        records.push_back(
            {{"ErrorCode", "ProvisionedThroughputExceededException"}, {"ErrorMessage", "Slow down"}});
      } else {
        records.push_back(accepted[next++]);
      }
    }
    refusedRecords += static_cast<int>(refused.size());
    return {.body = Json{{"FailedRecordCount", refused.size()}, {"Records", records}}.dump()};
  }

  test::RecordStreamServer& _stream;
  std::atomic<int> _turn = 0;
  LoopbackServer _server;
};

class ThrenviaSoakTest : public test::ThrenviaTest {
 protected:
  ThrenviaSoakTest() {
    MergeSettings(R"({"Endpoints": {"RecordStream": ")" + faulty.Url() + R"("}})");
    Json config = servers.Config();
    config["config"] = {{"batchSize", 50}, {"batchTimeoutMs", 200}, {"sessionIdleTimeout", 60}};
    servers.ServeConfig(config);
    // Credentials that are renewed after ten seconds of use.
    identity.SetLifetime(310);
  }

  void Launch() {
    StartSdk();
    ZividiruvAVE::Analytics()->UpdateLevel(1);
  }

  FaultyStream faulty{stream};
};

TEST_F(ThrenviaSoakTest, EveryCachedEventReachesTheStream) {
  constexpr int Events = 10'000;
  constexpr int Launches = 11;
  Launch();
  int sent = 0;
  for (int launch = 0; launch < Launches; ++launch) {
    const int until = Events * (launch + 1) / Launches;
    for (int frame = 0; sent < until; ++frame) {
      // An outage in the middle of each launch.
      Network::SetReachability(frame >= 10 && frame < 25 ? NetworkReachability::NotReachable
                                                         : NetworkReachability::LocalAreaNetwork);
      for (int i = 0; i < 40 && sent < until; ++i) Threnvia::SendTutorialEvent(sent++, "step", "soak");
      ASSERT_FALSE(StepInRealTimeUntil([] { return false; }, 1.0 / 60));
    }
    Network::SetReachability(NetworkReachability::LocalAreaNetwork);
    ASSERT_FALSE(StepInRealTimeUntil([] { return false; }, 1));
    // A restart wherever the send loop stands.
    if (launch + 1 < Launches) {
      RestartSdk();
      ZividiruvAVE::Analytics()->UpdateLevel(1);
    }
  }
  // A slow machine may have sent too few requests by now for every kind of fault to have come round. While
  // the cache holds events the client goes on sending; emptying it takes far more requests than the faults'
  // cycle, so this ends either way.
  ASSERT_TRUE(
      StepInRealTimeUntil([&] { return faulty.HasShownEveryFault() || CachedFileCount() == 0; }, 300));
  faulty.faulty = false;
  std::set<int64_t> steps;
  int frames = 0;
  ASSERT_TRUE(StepInRealTimeUntil(
      [&] {
        if (CachedFileCount() > 0 || ++frames % 60 != 0) return false;
        steps.clear();
        for (const Json& event : Sent("tutorial")) steps.insert(event["event_data"]["step"].get<int64_t>());
        return steps.size() == Events;
      },
      600));
  EXPECT_EQ(*steps.begin(), 0);
  EXPECT_EQ(*steps.rbegin(), Events - 1);
  for (const Json& event : Sent()) {
    EXPECT_TRUE(event.contains("event_uuid") && event.contains("event_data") && event.contains("session_id"));
  }
  EXPECT_GT(faulty.refusedRecords, 0);
  EXPECT_GT(faulty.errors, 0);
  // Each launch asks for credentials when it first sends, and again after a refused token.
  EXPECT_GT(faulty.expired, 0);
  EXPECT_GT(identity.Grants(), faulty.expired);
  // Delivery is at least once: a restart between the stream's answer and the file's removal sends a batch
  // again. The user signed up once.
  std::set<std::string> signUps;
  for (const Json& event : Sent("sign_up")) signUps.insert(event["event_uuid"].get<std::string>());
  EXPECT_EQ(signUps.size(), 1u);
}

}  // namespace
}  // namespace vantorel::sdk::threnvia
