// What the player does, as the host reports it. Positions are screen points.
#pragma once

#include <bitset>
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace vantorel::engine {

// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Left, Right, Up, Down, Space, Enter, Escape, Tab, Backspace, Delete, Home, End, F1,
  Count
};
// clang-format on

struct PointerInput {
  enum class Phase { Down, Move, Up };

  Phase phase = Phase::Move;
  // 0 is the mouse; a finger keeps its own number from Down to Up.
  int id = 0;
  Vector2 position{};
};

struct WheelInput {
  Vector2 position{};
  // In notches; positive y is away from the user.
  Vector2 delta{};
};

struct KeyInput {
  Key key = Key::Space;
  bool down = true;
  bool repeat = false;
  bool control = false;
};

struct TextInput {
  std::string text;
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

// The keys that reached the game: none while it is paused or a text field has the focus.
class Keyboard {
 public:
  static bool IsHeld(Key key) { return _held[static_cast<size_t>(key)]; }
  // Whether the key went down in this frame.
  static bool WasPressed(Key key) { return _pressed[static_cast<size_t>(key)]; }

 private:
  friend class Runtime;
  using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

  static inline Keys _held;
  static inline Keys _pressed;
};

}  // namespace vantorel::engine
