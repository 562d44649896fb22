// The record of every call that a stand-in gets, in place of what a vendor's dashboard would show. Safe
// from any thread. Include <nlohmann/json.hpp> to record or to read arguments.
#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

#include "engine/core/event.h"
#include "engine/io/json.h"

namespace vantorel::desktop {

class Journal {
 public:
  // Writes each call to `file` as a line of JSON, at once; with an empty path, to nowhere. Throws
  // StartupError when the file cannot be created.
  explicit Journal(const std::filesystem::path& file = {});

  // Each argument is anything that converts to JSON. Pass no key, token or password.
  template <class... Args, class Json = engine::Json>
  void Record(std::string_view service, std::string_view call, const Args&... args) {
    Json list = Json::array();
    (list.emplace_back(args), ...);
    Write(service, call, list);
  }

  // Gets {"service": ..., "call": ..., "args": [...]}, on the recording thread.
  engine::Event<const engine::Json&> OnRecorded;

 private:
  void Write(std::string_view service, std::string_view call, const engine::Json& args);

  std::mutex _mutex;
  std::ofstream _file;
};

}  // namespace vantorel::desktop
