/*
 * Runs the program frame by frame for a game scene and a system layer. Send queues events; Step
 * delivers them, runs the scenes and then settles the pause, so a hold taken or dropped within a
 * frame counts from its end. While paused, the game gets neither input nor frames, but the system
 * layer gets both. Quit takes effect once, and the destructor calls it too.
 */
#include "engine/scene/runtime.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"

namespace vantorel::engine {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(const Clock& clock) {
  if (current) throw std::logic_error("There is already a runtime.");
  current = this;
  Time::Reset(&clock);
  Keyboard::_held.reset();
  Keyboard::_pressed.reset();
}

Runtime::~Runtime() {
  // Comes first, because the callbacks it triggers may still ask for Current or Time.
  Quit();
  Time::Reset(nullptr);
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("There is no runtime.");
  return *current;
}

void Runtime::Step() {
  Time::BeginFrame(!_paused);
  if (!_paused) _game.BeginFrame();
  _systemLayer.BeginFrame();
  DeliverInput();
  if (!_paused) _game.RunFrame();
  _systemLayer.RunFrame();
  const bool wasPaused = _paused;
  ApplyPause();
  Preferences::EndFrame(_paused && !wasPaused);
}

void Runtime::DeliverInput() {
  Keyboard::_pressed.reset();
  // The queue is emptied first, so an event sent by a handler waits for the next frame.
  for (const InputEvent& event : std::exchange(_input, {})) {
    const bool used = _systemLayer.HandleInput(event) || _paused || _game.HandleInput(event);
    const auto* key = std::get_if<KeyInput>(&event);
    if (!key || key->repeat) continue;
    const auto index = static_cast<size_t>(key->key);
    Keyboard::_held[index] = key->down && !used;
    // A press and a release within one frame leave the key pressed but not held.
    if (Keyboard::_held[index]) Keyboard::_pressed[index] = true;
  }
}

void Runtime::SetInBackground(bool inBackground) {
  if (std::exchange(_inBackground, inBackground) == inBackground) return;
  if (inBackground) _systemLayer.CancelInput();
  ApplyPause();
  Guarded("a background handler", [&] { OnBackgroundChanged.Raise(inBackground); });
  // A phone may end a program in the background without notice.
  if (inBackground) Preferences::SaveAndWait();
}

Runtime::GameHold Runtime::HoldGame() {
  GameHold hold = _hold.lock();
  // The object carries no data; `_hold` expires with its last copy, and ApplyPause reads that.
  if (!hold) _hold = hold = std::make_shared<char>();
  return hold;
}

void Runtime::ApplyPause() {
  const bool paused = _inBackground || !_hold.expired();
  if (_hasQuit || std::exchange(_paused, paused) == paused) return;
  if (paused) {
    _game.CancelInput();
    Keyboard::_held.reset();
  } else {
    Time::SkipPause();
  }
  _game.NotifyPause(paused);
  Guarded("a pause handler", [&] { OnGamePauseChanged.Raise(paused); });
}

void Runtime::Quit() {
  if (std::exchange(_hasQuit, true)) return;
  // Both scenes hear of the end before either loses an object.
  _game.NotifyQuit();
  _systemLayer.NotifyQuit();
  _game.Clear();
  _systemLayer.Clear();
  _worker.WaitUntilIdle();
  Preferences::SaveAndWait();
}

}  // namespace vantorel::engine
