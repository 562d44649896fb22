#include "sdk/modules/threnvia/analytics_config.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/json.h"
#include "sdk/modules/threnvia/threnvia_logs.h"

namespace vantorel::sdk::threnvia {

using namespace engine;

namespace {

constexpr const char* Tag = "AnalyticsConfig";

// A value of another form than the one expected gives way to the default, so that one odd field does not
// keep every event from being sent.
std::string TextOf(const Json& object, const char* key) {
  const auto value = object.find(key);
  if (value == object.end() || value->is_null()) return {};
  if (value->is_string()) return value->get<std::string>();
  ThrenviaLogs::Warning(fmt::format("{} is a {}, not a text; using an empty one", key, value->type_name()),
                        Tag);
  return {};
}

// Integers, and reals without a fraction such as 20.0.
std::optional<int64_t> WholeNumberOf(const Json& value) {
  if (value.is_number_unsigned()) {
    return std::min<uint64_t>(value.get<uint64_t>(), std::numeric_limits<int64_t>::max());
  }
  if (value.is_number_integer()) return value.get<int64_t>();
  if (!value.is_number_float()) return std::nullopt;
  const double number = value.get<double>();
  if (!std::isfinite(number) || std::trunc(number) != number) return std::nullopt;
  // Far out of every tunable's range, and still within the integer's.
  return static_cast<int64_t>(std::clamp(number, -0x1p62, 0x1p62));
}

// The reader refuses a number beyond a double's range, and with it the whole reply: such a number becomes the
// largest of its sign, which every field then finds out of its range. Texts are copied as they are.
std::string WithHugeNumbersBounded(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  bool inText = false;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    const bool startsNumber = c == '-' || (c >= '0' && c <= '9');
    if (inText || !startsNumber) {
      result += c;
      ++i;
      if (inText && c == '\\' && i < text.size()) {
        result += text[i++];
      } else if (c == '"') {
        inText = !inText;
      }
      continue;
    }
    size_t end = i + 1;
    while (end < text.size() &&
           std::string_view("0123456789.eE+-").find(text[end]) != std::string_view::npos) {
      ++end;
    }
    const std::string number(text.substr(i, end - i));
    const double value = std::strtod(number.c_str(), nullptr);
    result += std::isinf(value) ? (value < 0 ? "-1.7976931348623157e308" : "1.7976931348623157e308") : number;
    i = end;
  }
  return result;
}

int Tunable(const Json& config, const char* key, int fallback, int least, int most) {
  const auto value = config.find(key);
  if (value == config.end() || value->is_null()) return fallback;
  const std::optional<int64_t> number = WholeNumberOf(*value);
  if (!number) {
    ThrenviaLogs::Warning(fmt::format("{} {} is not a whole number; using {}", key,
                                      value->is_number() ? value->dump() : value->type_name(), fallback),
                          Tag);
    return fallback;
  }
  if (*number >= least && *number <= most) return static_cast<int>(*number);
  ThrenviaLogs::Warning(fmt::format("{} {} is out of range; using {}", key, value->dump(), fallback), Tag);
  return fallback;
}

}  // namespace

bool Region::HasValidName() const {
  return !region.empty() && std::ranges::all_of(region, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
}

AnalyticsConfig AnalyticsConfig::Parse(std::string_view reply) {
  std::string problem;
  const std::optional<Json> json = ParseJson(WithHugeNumbersBounded(reply), &problem);
  if (!json) throw std::invalid_argument(problem);
  return FromJson(*json);
}

AnalyticsConfig AnalyticsConfig::FromJson(const Json& json) {
  if (!json.is_object()) throw std::invalid_argument("The configuration is not an object");
  AnalyticsConfig result;
  result.status = TextOf(json, "status");
  result.defaultRegion = TextOf(json, "defaultRegion");
  result.bestRegion = TextOf(json, "bestRegion");
  result.requestIp = TextOf(json, "requestIp");
  if (const auto regions = json.find("regions"); regions != json.end() && !regions->is_null()) {
    if (!regions->is_array()) {
      ThrenviaLogs::Warning(fmt::format("regions is a {}, not a list; using none", regions->type_name()),
                            Tag);
    } else {
      for (const Json& region : *regions) {
        if (!region.is_object()) {
          ThrenviaLogs::Warning(fmt::format("A region is a {}, not an object; skipped", region.type_name()),
                                Tag);
          continue;
        }
        result.regions.push_back({TextOf(region, "cloudPing"), TextOf(region, "region"),
                                  TextOf(region, "poolId"), TextOf(region, "streamName")});
      }
    }
  }
  if (const auto config = json.find("config"); config != json.end() && !config->is_null()) {
    if (!config->is_object()) {
      ThrenviaLogs::Warning(
          fmt::format("config is a {}, not an object; using the defaults", config->type_name()), Tag);
      return result;
    }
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
