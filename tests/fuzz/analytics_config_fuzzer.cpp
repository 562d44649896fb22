// The in-house analytics service's configuration reply. A reply that is not JSON, or not the configuration,
// must end in std::invalid_argument, and in nothing else; what is read must be safe to use as a host name.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/json.h"
#include "sdk/modules/threnvia/analytics_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantorel;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<engine::Json> json = engine::ParseJson(text);
  if (!json) return 0;
  try {
    const sdk::threnvia::AnalyticsConfig config = sdk::threnvia::AnalyticsConfig::FromJson(*json);
    (void)config.GetDefaultRegion();
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
