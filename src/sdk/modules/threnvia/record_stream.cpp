#include "sdk/modules/threnvia/record_stream.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/secure_random.h"
#include "engine/core/time.h"
#include "engine/scene/waits.h"
#include "sdk/core/utilities/utils.h"
#include "sdk/modules/threnvia/threnvia_logs.h"

namespace vantorel::sdk::threnvia {

using namespace engine;

namespace {

constexpr const char* JsonContentType = "application/x-amz-json-1.1";

enum class Verdict { Done, Retry, Throttled, Expired, Fail };

// The error's name: "__type" may carry a namespace before '#'.
std::string ErrorType(const std::string& body) {
  const auto json = ParseJson(body);
  if (!json || !json->is_object()) return {};
  std::string type = json->value("__type", std::string());
  if (const size_t hash = type.rfind('#'); hash != std::string::npos) type = type.substr(hash + 1);
  return type;
}

Verdict Judge(const HttpResponse& response, const std::string& errorType) {
  if (response.outcome == HttpResponse::Outcome::Aborted) return Verdict::Fail;
  if (response.outcome != HttpResponse::Outcome::Answered) return Verdict::Retry;
  if (response.status == 200) return Verdict::Done;
  if (errorType == "ProvisionedThroughputExceededException" || errorType == "ThrottlingException" ||
      errorType == "LimitExceededException" || errorType == "KMSThrottlingException" ||
      response.status == 429) {
    return Verdict::Throttled;
  }
  if (errorType == "ExpiredTokenException" || errorType == "ExpiredToken" ||
      errorType == "UnrecognizedClientException" || errorType == "InvalidSignatureException") {
    return Verdict::Expired;
  }
  if (response.status >= 500) return Verdict::Retry;
  return Verdict::Fail;
}

// Seconds before retry `attempt` (from 0): full jitter over a doubling ceiling, which a throttling answer
// raises, so that a client that is told to slow down does. The jitter comes from the system's generator, so
// that the game's seeded sequence does not depend on when the stream answers.
double BackOff(int attempt, bool throttled) {
  const double ceiling = std::min((throttled ? 0.5 : 0.1) * std::pow(2.0, attempt), 20.0);
  const double jitter = SecureRandom::Below(1u << 24) * 0x1p-24;
  return ceiling * (0.5 + 0.5 * jitter);
}

std::string Describe(const HttpResponse& response, const std::string& errorType) {
  if (response.outcome != HttpResponse::Outcome::Answered) return response.error;
  return errorType.empty() ? fmt::format("status {}", response.status)
                           : fmt::format("status {} ({})", response.status, errorType);
}

}  // namespace

bool Events::Initialize(const Region& region) {
  if (!region.HasValidName()) {
    ThrenviaLogs::Warning("The region name \"" + region.region + "\" is not valid", TAG);
    return false;
  }
  _region = region;
  CreateAccessToken(region);
  return true;
}

void Events::CreateAccessToken(const Region& region) {
  _kinesisRegion = _endpoints.recordStream.empty()
                       ? fmt::format("https://kinesis.{}.amazonaws.com/", region.region)
                       : _endpoints.recordStream;
  _identityUrl = _endpoints.identityPool.empty()
                     ? fmt::format("https://cognito-identity.{}.amazonaws.com/", region.region)
                     : _endpoints.identityPool;
  _kinesisStreamName = region.streamName;
  _identityId.clear();
  _credentials = {};
}

Task<bool> Events::RenewCredentials() {
  const auto ask = [this](std::string target, Json body) {
    return HttpTransport::Send({.url = _identityUrl,
                                .method = "POST",
                                .headers = {{"Content-Type", JsonContentType},
                                            {"X-Amz-Target", "AWSCognitoIdentityService." + target}},
                                .body = DumpJson(body),
                                .timeoutSeconds = RequestTimeoutSeconds});
  };
  const auto read = [](const HttpResponse& response) -> std::optional<Json> {
    if (!response.IsSuccess()) return std::nullopt;
    auto json = ParseJson(response.body);
    if (!json || !json->is_object()) return std::nullopt;
    return json;
  };
  if (_identityId.empty()) {
    Json body = {{"IdentityPoolId", _region.poolId}};
    const Future<HttpResponse> asking = ask("GetId", std::move(body));
    const HttpResponse response = co_await asking;
    const auto reply = read(response);
    if (!reply || !reply->contains("IdentityId") || !(*reply)["IdentityId"].is_string()) {
      ThrenviaLogs::Warning("GetId failed: " + Describe(response, ErrorType(response.body)), TAG);
      co_return false;
    }
    _identityId = (*reply)["IdentityId"].get<std::string>();
  }
  Json body = {{"IdentityId", _identityId}};
  const Future<HttpResponse> asking = ask("GetCredentialsForIdentity", std::move(body));
  const HttpResponse response = co_await asking;
  const auto reply = read(response);
  const Json* given = reply && reply->contains("Credentials") ? &(*reply)["Credentials"] : nullptr;
  if (!given || !given->is_object() || !given->value("AccessKeyId", Json()).is_string() ||
      !given->value("SecretKey", Json()).is_string() || !given->value("Expiration", Json()).is_number()) {
    const std::string type = ErrorType(response.body);
    // An identity that the pool no longer knows is asked for again next time.
    if (type == "ResourceNotFoundException" || type == "NotAuthorizedException") _identityId.clear();
    ThrenviaLogs::Warning("GetCredentialsForIdentity failed: " + Describe(response, type), TAG);
    co_return false;
  }
  _credentials = {
      .accessKeyId = (*given)["AccessKeyId"].get<std::string>(),
      .secretKey = (*given)["SecretKey"].get<std::string>(),
      .sessionToken = given->value("SessionToken", std::string()),
      .expiration = DateTime::UnixEpoch() + TimeSpan::FromSeconds((*given)["Expiration"].get<double>())};
  co_return true;
}

Task<Json> Events::Call(std::string target, std::string body) {
  std::string failure = "no attempt";
  bool throttled = false;
  for (int attempt = 0; attempt <= MaxRetries; ++attempt) {
    if (attempt > 0) co_await WaitForRealSeconds(BackOff(attempt - 1, throttled));
    throttled = false;
    if ((_credentials.expiration - Time::UtcNow()).TotalSeconds() < RenewalMarginSeconds) {
      if (!co_await RenewCredentials()) {
        failure = "no credentials";
        continue;
      }
    }
    HttpRequest request{
        .url = _kinesisRegion,
        .method = "POST",
        .headers = {{"Content-Type", JsonContentType}, {"X-Amz-Target", "Kinesis_20131202." + target}},
        .body = body,
        .timeoutSeconds = RequestTimeoutSeconds,
        .signing = HttpSigning{_region.region, "kinesis", _credentials.accessKeyId, _credentials.secretKey}};
    if (!_credentials.sessionToken.empty()) {
      request.headers.emplace_back("X-Amz-Security-Token", _credentials.sessionToken);
    }
    const Future<HttpResponse> sending = HttpTransport::Send(std::move(request));
    const HttpResponse response = co_await sending;
    // A success is parsed once, below; only a refusal's body names an error.
    const bool answered = response.outcome == HttpResponse::Outcome::Answered && response.status == 200;
    const std::string errorType = answered ? std::string() : ErrorType(response.body);
    const Verdict verdict = Judge(response, errorType);
    failure = Describe(response, errorType);
    if (verdict == Verdict::Done) {
      auto json = ParseJson(response.body);
      if (json && json->is_object()) co_return std::move(*json);
      failure = "the answer is not JSON";
      break;
    }
    if (verdict == Verdict::Fail) break;
    if (verdict == Verdict::Expired) _credentials = {};
    throttled = verdict == Verdict::Throttled;
  }
  throw std::runtime_error(failure);
}

Json Events::Record(const Json& event) {
  const auto key = event.find("event_uuid");
  return {
      {"Data", sdk::Utils::Base64Encode(DumpJson(event))},
      {"PartitionKey", key != event.end() && key->is_string() && !key->get_ref<const std::string&>().empty()
                           ? key->get<std::string>()
                           : sdk::Utils::GenerateUUID()}};
}

Task<std::optional<std::vector<int>>> Events::SendBatchedEvents(std::vector<Json> events) {
  co_return co_await PutRecords(std::move(events));
}

Task<bool> Events::SendEvent(Json event) { co_return co_await PutRecord(std::move(event)); }

Task<std::optional<std::vector<int>>> Events::PutRecords(std::vector<Json> events) {
  ThrenviaLogs::Debug("Put Records Called", TAG);
  Json records = Json::array();
  const bool debug = ThrenviaLogs::GetLogLevel() >= sdk::LogLevel::Debug;
  for (const Json& event : events) {
    if (debug) ThrenviaLogs::Debug("Putting event : " + DumpJson(event), TAG);
    records.push_back(Record(event));
  }
  std::vector<int> allIndexes(events.size());
  for (size_t i = 0; i < allIndexes.size(); ++i) allIndexes[i] = static_cast<int>(i);
  ThrenviaLogs::Debug("Record Formatted", "PutRecords");
  Json request = {{"Records", std::move(records)}, {"StreamName", _kinesisStreamName}};
  std::string failure;
  try {
    const Json response = co_await Call("PutRecords", DumpJson(request));
    const int64_t failedCount = response.value("FailedRecordCount", int64_t{0});
    const Json results = response.value("Records", Json::array());
    if (!results.is_array()) throw std::runtime_error("the answer has no records");
    if (failedCount <= 0) {
      ThrenviaLogs::Info(fmt::format("All Records Successfully Sent : {}", results.size()), TAG);
      co_return std::nullopt;
    }
    std::vector<int> failed;
    for (size_t i = 0; i < results.size() && i < events.size(); ++i) {
      const Json& result = results[i];
      if (!result.is_object() || !result.value("ShardId", Json()).is_string())
        failed.push_back(static_cast<int>(i));
    }
    // An answer shorter than the request says nothing of the records at its end.
    for (size_t i = results.size(); i < events.size(); ++i) failed.push_back(static_cast<int>(i));
    ThrenviaLogs::Info(fmt::format("Failed Records: {} \nSuccessful Records Sent : {}", failedCount,
                                   static_cast<int64_t>(results.size()) - failedCount),
                       TAG);
    co_return failed;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  ThrenviaLogs::Warning("Failed Records Sent : " + failure, "PutRecords");
  co_return allIndexes;
}

Task<bool> Events::PutRecord(Json event) {
  ThrenviaLogs::Debug("Put Record Called", TAG);
  Json request = Record(event);
  request["StreamName"] = _kinesisStreamName;
  std::string failure;
  try {
    const Json response = co_await Call("PutRecord", DumpJson(request));
    const bool sent = response.value("ShardId", Json()).is_string();
    ThrenviaLogs::Debug(sent ? "Record Successfully Sent" : "Failed Record", TAG);
    co_return sent;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  ThrenviaLogs::Warning("Failed Record Sent : " + failure, "PutRecord");
  co_return false;
}

}  // namespace vantorel::sdk::threnvia
