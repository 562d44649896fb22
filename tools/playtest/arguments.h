// What the arguments of playtest's commands stand for. Each function throws, saying why, when there is no
// such thing.
#pragma once

#include <string_view>

#include "engine/scene/input.h"
#include "game/namespaces.h"

namespace voravelle {

// From seconds.
int ParseFrames(std::string_view text);
// A letter, a digit or a name such as "Space", in any case.
engine::Key ParseKey(std::string_view name);
// Takes two numbers off the end of `text`.
engine::Vector2 TakeOffset(std::string_view& text);
// The centre of an object of that name that a tap would reach now.
engine::Vector2 TapPointOf(std::string_view name);

}  // namespace voravelle
