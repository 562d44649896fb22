/*
 * Turns each recorded call into a JSON entry, raises it to listeners and appends it to the file,
 * if there is one.
 */
#include "desktop/journal.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/startup_error.h"

namespace vantorel::desktop {

using namespace engine;

Journal::Journal(const std::filesystem::path& file) {
  if (file.empty()) return;
  _file.open(file);
  if (!_file) throw StartupError(fmt::format("Cannot write the journal {}.", file.string()));
}

void Journal::Write(std::string_view service, std::string_view call, const Json& args) {
  const Json entry = {{"service", service}, {"call", call}, {"args", args}};
  // Raised outside the lock, as a handler that records a call itself would deadlock on _mutex.
  OnRecorded.Raise(entry);

  const std::lock_guard lock(_mutex);
  if (_file.is_open() && !(_file << DumpJson(entry) << '\n' << std::flush)) {
    Log::Error("The journal cannot be written any more.");
    // Closing makes later calls skip the file, so the error is logged once.
    _file.close();
  }
}

}  // namespace vantorel::desktop
