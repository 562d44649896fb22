// One line of the in-house analytics cache, as a damaged or foreign file may hold it. A line that is not an
// encrypted JSON object must end in an exception of the standard library's kinds, and in nothing else.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <unistd.h>

#include "sdk/core/settings/settings.h"
#include "sdk/modules/threnvia/event_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantorel;
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("cache_line_fuzzer_" + std::to_string(getpid()));
  // With the shipped pass phrase, so that the seeds, taken from a real cache, decrypt.
  static const sdk::threnvia::FileSystemEventCacher cacher(folder, sdk::Settings().Secrets.EventCacheHash);
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  try {
    (void)cacher.DecryptLine(line);
  } catch (const std::exception&) {
  }
  return 0;
}
