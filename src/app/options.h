#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/math.h"
#include "game/namespaces.h"

namespace voravelle {

// What the command line says. An empty path stands for a flag that was not given.
struct Options {
  bool fullscreen = false;
  engine::Vector2Int size{1280, 720};
  std::optional<uint64_t> seed;
  std::filesystem::path journal;
  std::filesystem::path dataDir;
  std::filesystem::path settings;
  std::filesystem::path remoteConfig;
  // Only for a program that takes one.
  std::filesystem::path script;
  // Only for a program that offers it.
  bool integrationCheck = false;
};

}  // namespace voravelle
