// The running program: its two scenes, its frame, and whether it is in the foreground. It needs no window.
// There is one at a time, and it belongs to the main thread.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/worker.h"
#include "engine/io/http_transport.h"
#include "engine/scene/scene.h"

namespace vantorel::engine {

class Runtime {
 public:
  // Keeps the game paused for as long as a copy of it exists.
  using GameHold = std::shared_ptr<const void>;

  // Time starts from zero on `clock`, which must outlive the runtime.
  explicit Runtime(const Clock& clock);
  // Quits, if that has not happened yet.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();

  Scene& Game() { return _game; }
  // Where a phone would show a full-screen ad or a system form: drawn above the game, offered all input
  // first, and running while the game is paused. What lives here must use real or unscaled time.
  Scene& SystemLayer() { return _systemLayer; }

  // Queues an event for the next frame.
  void Send(InputEvent event) { _input.push_back(std::move(event)); }

  // One frame: input, then in each scene the start of new components, update, routines, services (tweens),
  // late update and destruction. What it wrote to the preferences is then saved as one.
  void Step();

  // The game is paused while it is in the background or held. Its components hear of that between frames:
  // focus lost and paused, later unpaused and focus gained. It runs no frame meanwhile.
  bool IsGamePaused() const { return _paused; }
  bool IsInBackground() const { return _inBackground; }
  // Not to be called during a frame.
  void SetInBackground(bool inBackground);
  // For a view of the system layer that covers the game.
  [[nodiscard]] GameHold HoldGame();

  // Tells the components, destroys both scenes' objects and finishes the background jobs. Not to be called
  // during a frame.
  void Quit();

  Worker& BackgroundWorker() { return _worker; }

  // Raised after the components have heard of the change.
  Event<bool> OnGamePauseChanged;
  Event<bool> OnBackgroundChanged;

 private:
  void ApplyPause();
  void DeliverInput();

  HttpTransport _http;
  Worker _worker;
  Scene _systemLayer;
  Scene _game;
  std::vector<InputEvent> _input;
  std::weak_ptr<const void> _hold;
  bool _inBackground = false;
  bool _paused = false;
  bool _hasQuit = false;
};

// Runs `work` off the main thread; a routine can await the future. The work goes on when that routine is
// stopped, so it must own all that it uses. Long work polls a CancellationToken that it has captured.
template <class Work>
auto RunOnWorker(Work work) {
  return Runtime::Current().BackgroundWorker().Run(std::move(work));
}

}  // namespace vantorel::engine
