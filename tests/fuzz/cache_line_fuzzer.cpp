// One line of the in-house analytics cache, as a damaged or foreign file may hold it. A line that is not an
// encrypted JSON object must end in an exception of the standard library's kinds, and in nothing else.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "sdk/core/settings/settings.h"
#include "sdk/modules/threnvia/event_cache.h"

namespace {

// The cacher's folder, made once per process and removed when the process exits.
struct ScratchFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("cache_line_fuzzer_" + std::to_string(getpid()));
  ~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantorel;
  // Made before the cacher, so destroyed after it.
  static const ScratchFolder folder;
  // With the shipped pass phrase, so that the seeds, taken from a real cache, decrypt.
  static const sdk::threnvia::FileSystemEventCacher cacher(folder.path,
                                                           sdk::Settings().Secrets.EventCacheHash);
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  try {
    (void)cacher.DecryptLine(line);
  } catch (const std::exception&) {
  }
  return 0;
}
