// The in-house analytics service's configuration reply. A reply that is not JSON, or not the configuration,
// must end in std::invalid_argument, and in nothing else. A region whose name is taken as valid, and so may
// stand in a host name, holds no '/', '?', '@' or ':'.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "sdk/modules/threnvia/analytics_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantorel;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const sdk::threnvia::AnalyticsConfig config = sdk::threnvia::AnalyticsConfig::Parse(text);
    (void)config.GetDefaultRegion();
    for (const sdk::threnvia::Region& region : config.regions) {
      if (region.HasValidName() && region.region.find_first_of("/?@:") != std::string::npos) __builtin_trap();
    }
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
