#pragma once

#include <array>
#include <string_view>

namespace voravelle {

// None, then Loading, and from there on Menu and Gameplay by turns.
enum class GameState { None, Loading, Menu, Gameplay };

constexpr std::string_view ToString(GameState state) {
  return std::array{"None", "Loading", "Menu", "Gameplay"}[static_cast<size_t>(state)];
}

}  // namespace voravelle
