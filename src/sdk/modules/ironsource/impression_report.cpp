/*
 * Sends one impression as a GET request and repeats it after a failure. SendImpressionToServer
 * drives the attempts, ReportUrl gathers the impression, device and user values into a query, and
 * CallService makes the call and reduces its result to sent or not sent. No state is kept between
 * impressions; everything lives in the routine itself.
 */
#include "sdk/modules/ironsource/impression_report.h"

#include <array>
#include <charconv>

#include "engine/io/http_transport.h"
#include "engine/scene/waits.h"
#include "sdk/core/device/device_utils.h"
#include "sdk/core/http/vantorel_http_client.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/core/security/security_utils.h"
#include "sdk/core/user/user_utils.h"

namespace vantorel::sdk {
namespace {

constexpr int MaxAttempts = 3;
constexpr double RetrySeconds = 60;
constexpr int TimeoutSeconds = 10;

// The shortest text that reads back as the same number, never with an exponent: revenues are tiny.
std::string PlainDecimal(double number) {
  // Room for any double.
  std::array<char, 400> digits{};
  // The fixed format writes 0.0000125 as it stands, where the general one could give 1.25e-05. The
  // pointer that to_chars returns marks the end of the text, so the unused zeros of the buffer
  // stay out.
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr};
}

std::string ReportUrl(const Settings& settings, const AdInfo& info) {
  // The token is derived from the auction id and the key in the settings, so it belongs to this
  // one auction.
  const std::pair<const char*, std::string> pairs[] = {
      {"token", SecurityUtils::GenerateToken(info.AuctionId, settings.Secrets.TokenKey)},
      {"auction_id", info.AuctionId},
      {"ad_unit", info.AdUnitID},
      {"ad_network", info.NetworkName},
      {"instance_name", info.InstanceName},
      {"instance_id", info.InstanceId},
      {"country", info.Country},
      {"placement", info.Placement},
      {"revenue", PlainDecimal(info.Revenue)},
      {"precision", info.RevenuePrecision},
      {"ab", info.Ab},
      {"segment_name", info.SegmentName},
      {"lifetime_revenue", PlainDecimal(info.LifetimeRevenue)},
      {"encrypted_cpm", info.EncryptedCPM},
      {"package_name", DeviceUtils::PackageName()},
      {"platform", DeviceUtils::GetRuntimePlatform()},
      {"ts", std::to_string(engine::Time::UtcNow().UnixSeconds())},
      {"user_id", UserUtils::UserId()},
      {"idfa", UserUtils::AdvertisingId()},
      {"idfv", UserUtils::GetVendorId()},
  };
  std::string url = settings.Endpoints.ImpressionReport;
  // An endpoint that ends in "report" gives "report/?token=...", and so does one that ends in
  // "report/".
  if (!url.ends_with('/')) url += '/';
  char separator = '?';
  for (const auto& [key, value] : pairs) {
    // std::exchange yields '?' for the first pair and leaves '&' for the later ones. Only values
    // are encoded, so keys must be plain URL text.
    url += fmt::format("{}{}={}", std::exchange(separator, '&'), key, engine::UrlEncode(value));
  }
  return url;
}

engine::Task<bool> CallService(std::string url) {
  const VantorelHttpClientResponse response = co_await VantorelHttpClient::GetAsync(url, TimeoutSeconds);
  // Any result but Success counts as a failure and leads to another attempt while some are left.
  if (response.result != HttpResult::Success) {
    SDKLog::Error({"Error message: {}, Error type: {}", "CallService"}, response.error, response.result);
    co_return false;
  }
  SDKLog::Info({"AdInfo successfully sent to vantorel server.", "CallService"});
  co_return true;
}

}  // namespace

// `adInfo` is taken by value because the routine outlives the caller's statement and needs its own
// copy across the waits.
engine::Routine SendImpressionToServer(const Settings* settings, AdInfo adInfo) {
  if (settings->Endpoints.ImpressionReport.empty()) co_return;
  for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
    // The URL is built anew for each attempt, so "ts" is the time of that attempt and user ids
    // that became known meanwhile are included.
    const bool isSent = co_await CallService(ReportUrl(*settings, adInfo));
    if (isSent) co_return;
    co_await engine::WaitForRealSeconds(RetrySeconds);
  }
}

}  // namespace vantorel::sdk
