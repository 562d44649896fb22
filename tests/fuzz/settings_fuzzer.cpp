// The SDK's settings file, as `--settings` gives it. A file that is not what the settings expect must end in
// a StartupError that names it, and in nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/startup_error.h"
#include "engine/io/json_reader.h"
#include "sdk/core/settings/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantorel;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  sdk::Settings settings;
  try {
    sdk::MergeSettings(engine::JsonReader::FromText(text, "settings.json"), settings);
  } catch (const engine::StartupError&) {
  }
  return 0;
}
