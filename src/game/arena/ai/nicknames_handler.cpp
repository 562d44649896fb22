/*
 * Loads the nickname list on first use and hands out random entries of it.
 */
#include "game/arena/ai/nicknames_handler.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/startup_error.h"
#include "engine/core/strings.h"
#include "engine/io/resources.h"
#include "game/namespaces.h"

namespace voravelle {

using namespace engine;

std::vector<std::string> NicknamesHandler::ParseNicknames(std::string_view text) {
  std::vector<std::string> nicknames;
  for (const std::string& line : Split(text, '\n')) {
    if (const std::string_view name = Trim(line); !name.empty()) nicknames.emplace_back(name);
  }
  // The list must never be stored empty: IsInitialized takes an empty one as not loaded, and
  // GetRandomNickname needs an entry to return.
  if (nicknames.empty())
    throw StartupError(fmt::format("assets/{}.txt: there is no nickname in it.", FileName));
  return nicknames;
}

void NicknamesHandler::Initialize() {
  // If parsing throws, the assignment does not happen, so the next call reads the file again.
  if (!IsInitialized()) _nicknames = ParseNicknames(Resources::ReadText(FileName));
}

const std::string& NicknamesHandler::GetRandomNickname() {
  Initialize();
  return _nicknames[Random::Range(0, static_cast<int>(_nicknames.size()))];
}

}  // namespace voravelle
