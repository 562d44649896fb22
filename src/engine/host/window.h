// The desktop window that plays the phone: the mouse is a finger, losing the focus or being minimised is
// going to the background, and closing it, SIGINT or SIGTERM is quitting. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace vantorel::engine {

class Runtime;
class Sprite;

class Window {
 public:
  struct Options {
    std::string title;
    // In points, which are more than one pixel on a dense display.
    Vector2Int size{};
    bool fullscreen = false;
    const Sprite* icon = nullptr;
  };

  // Opens the window and sets the Screen's metrics. Throws StartupError.
  explicit Window(const Options& options);
  ~Window();

  // Runs and shows frames at Time's target rate, until the player quits. The runtime gets the desktop's
  // clipboard and browser.
  void Run(Runtime& runtime);

 private:
  class Loop;
  std::unique_ptr<Loop> _loop;
};

}  // namespace vantorel::engine
