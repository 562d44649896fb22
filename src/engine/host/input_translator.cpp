/*
 * Turns one SDL event into at most one input event. Mouse and finger positions are first expressed
 * as shares of the window and then scaled to Screen's pixels, so the two sizes may differ. Two
 * things are remembered between events: the last mouse position, which wheel input reports, and
 * the finger slots, which give each touch a steady pointer number.
 */
#include "engine/host/input_translator.h"

#include "engine/core/screen.h"

namespace vantorel::engine {
namespace {

using Phase = PointerInput::Phase;

constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
    {SDLK_SPACE, Key::Space},    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},        {SDLK_F1, Key::F1},
};

// Relies on Key listing the letters, and the digits from Digit0, without gaps and in order.
Key After(Key first, int count) { return static_cast<Key>(static_cast<int>(first) + count); }

std::optional<Key> ToKey(const SDL_Keysym& key) {
  for (const auto& [code, named] : NamedKeys) {
    if (key.sym == code) return named;
  }
  // Letters go by what the layout prints: on a French keyboard the key at the place of Q gives A.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return After(Key::A, key.sym - SDLK_a);
  // Digits, and letters on a keyboard that has no Latin ones, go by their place.
  const SDL_Scancode place = key.scancode;
  // The symbol must lie beyond ASCII, as a Cyrillic letter does. Without that test, the comma that
  // a French keyboard has at the place of M would count as M.
  if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z && key.sym > SDLK_DELETE) {
    return After(Key::A, place - SDL_SCANCODE_A);
  }
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_0) {
    // SDL orders the row 1 to 9 and then 0: the 1 key gives (0 + 1) % 10 = 1, and the 0 key gives
    // (9 + 1) % 10 = 0.
    return After(Key::Digit0, (place - SDL_SCANCODE_1 + 1) % 10);
  }
  return std::nullopt;
}

// From shares of the window, y down.
Vector2 ToScreenPoint(Vector2 share) { return Vector2{share.x, 1 - share.y} * Screen::Size(); }

}  // namespace

// `windowSize` must be in the units of the mouse events and not zero, as it divides them. In a 640
// by 360 window, the point (160, 90) is the share (0.25, 0.25), which on a 1280 by 720 screen
// becomes (320, 540). Finger events already carry shares.
std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event, Vector2 windowSize) {
  switch (event.type) {
    case SDL_MOUSEMOTION: return Mouse(Phase::Move, Vector2{event.motion.x, event.motion.y} / windowSize);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return Mouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                   Vector2{event.button.x, event.button.y} / windowSize);
    case SDL_MOUSEWHEEL: return WheelInput{_mouse, {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return Finger(Phase::Down, event.tfinger);
    case SDL_FINGERMOTION: return Finger(Phase::Move, event.tfinger);
    case SDL_FINGERUP: return Finger(Phase::Up, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const std::optional<Key> key = ToKey(event.key.keysym)) {
        return KeyInput{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0,
                        (event.key.keysym.mod & KMOD_CTRL) != 0};
      }
      break;
    case SDL_TEXTINPUT: return TextInput{event.text.text};
    default: break;
  }
  return std::nullopt;
}

PointerInput InputTranslator::Mouse(Phase phase, Vector2 share) {
  // Kept for later wheel events, which use it as their position.
  _mouse = ToScreenPoint(share);
  return {phase, 0, _mouse};
}

PointerInput InputTranslator::Finger(Phase phase, const SDL_TouchFingerEvent& event) {
  // A known finger keeps its slot; a new one takes the first free slot, and the list grows only
  // when none is free.
  auto slot = std::ranges::find(_fingers, std::optional(event.fingerId));
  if (slot == _fingers.end()) slot = std::ranges::find(_fingers, std::optional<SDL_FingerID>());
  // Growing may move the elements, so the iterator is taken anew from the result.
  if (slot == _fingers.end()) slot = _fingers.emplace(slot);
  *slot = phase == Phase::Up ? std::nullopt : std::optional(event.fingerId);
  // Numbers start at 1 because 0 is the mouse. A lifted finger's slot is emptied, not erased, so
  // others keep theirs: when finger 1 of two lifts, the other stays 2 and the next touch becomes
  // 1.
  return {phase, static_cast<int>(slot - _fingers.begin()) + 1, ToScreenPoint({event.x, event.y})};
}

}  // namespace vantorel::engine
