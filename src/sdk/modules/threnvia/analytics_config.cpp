#include "sdk/modules/threnvia/analytics_config.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "sdk/modules/threnvia/threnvia_logs.h"

namespace vantorel::sdk::threnvia {

using namespace engine;

namespace {

std::string TextOf(const Json& object, const char* key) {
  const auto value = object.find(key);
  if (value == object.end() || value->is_null()) return {};
  if (!value->is_string()) throw std::invalid_argument(std::string("\"") + key + "\" is not a text");
  return value->get<std::string>();
}

int Tunable(const Json& config, const char* key, int fallback, int least, int most) {
  const auto value = config.find(key);
  if (value == config.end() || value->is_null()) return fallback;
  if (!value->is_number_integer())
    throw std::invalid_argument(std::string("\"") + key + "\" is not a number");
  const int64_t number = value->get<int64_t>();
  if (number >= least && number <= most) return static_cast<int>(number);
  ThrenviaLogs::Warning(fmt::format("{} {} is out of range; using {}", key, number, fallback),
                        "AnalyticsConfig");
  return fallback;
}

}  // namespace

bool Region::HasValidName() const {
  return !region.empty() && std::ranges::all_of(region, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
}

AnalyticsConfig AnalyticsConfig::FromJson(const Json& json) {
  if (!json.is_object()) throw std::invalid_argument("The configuration is not an object");
  AnalyticsConfig result;
  result.status = TextOf(json, "status");
  result.defaultRegion = TextOf(json, "defaultRegion");
  result.bestRegion = TextOf(json, "bestRegion");
  result.requestIp = TextOf(json, "requestIp");
  if (const auto regions = json.find("regions"); regions != json.end() && !regions->is_null()) {
    if (!regions->is_array()) throw std::invalid_argument("\"regions\" is not a list");
    for (const Json& region : *regions) {
      if (!region.is_object()) throw std::invalid_argument("A region is not an object");
      result.regions.push_back({TextOf(region, "cloudPing"), TextOf(region, "region"),
                                TextOf(region, "poolId"), TextOf(region, "streamName")});
    }
  }
  if (const auto config = json.find("config"); config != json.end() && !config->is_null()) {
    if (!config->is_object()) throw std::invalid_argument("\"config\" is not an object");
    ClientConfig& tunables = result.config;
    tunables.sessionIdleTimeout =
        Tunable(*config, "sessionIdleTimeout", ClientConfig::DefaultSessionIdleTimeout, 1,
                std::numeric_limits<int>::max());
    tunables.batchSize =
        Tunable(*config, "batchSize", ClientConfig::DefaultBatchSize, 1, ClientConfig::MaxBatchSize);
    tunables.batchTimeoutMs = Tunable(*config, "batchTimeoutMs", ClientConfig::DefaultBatchTimeoutMs, 1,
                                      std::numeric_limits<int>::max());
  }
  return result;
}

Region AnalyticsConfig::GetRegion(const std::string& name) const {
  const auto found = std::ranges::find(regions, name, &Region::region);
  return found == regions.end() ? Region{} : *found;
}

}  // namespace vantorel::sdk::threnvia
