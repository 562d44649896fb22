#pragma once

#include "engine/io/json.h"
#include "game/namespaces.h"

namespace voravelle {

// The running game as playtest's `dump` prints it (see docs/playtest.md).
engine::Json Dump();

}  // namespace voravelle
