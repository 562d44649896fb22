// The whole game on a stepped clock and with no window, driven by the commands that docs/playtest.md lists.
// Destroying it quits the game properly. Main thread only.
#pragma once

#include <iosfwd>
#include <memory>
#include <string_view>

#include "app/application.h"

namespace vantorel::engine {
class Offscreen;
}

namespace voravelle {

class Playtest {
 public:
  // Starts the game, with its wall clock at the real time. `dump` prints to `out`. Throws StartupError.
  Playtest(const Options& options, std::ostream& out);
  ~Playtest();

  // Runs one command a line, and stops at the first that fails: the exception names its line and says why.
  void Run(std::istream& script);
  // One line of a script; throws when it fails.
  void Execute(std::string_view line);

  void Step(int frames = 1);
  Application& GetApplication() { return _application; }
  engine::SteppedClock& GetClock() { return _clock; }

 private:
  // Each gets what follows the command's name.
  void Wait(std::string_view seconds);
  void WaitInRealTime(std::string_view seconds);
  void Tap(std::string_view name);
  void Drag(std::string_view nameAndOffset);
  void PressKey(std::string_view name);
  void Type(std::string_view text);
  void GoToBackground(std::string_view);
  void ComeToForeground(std::string_view);
  void SwitchNetwork(std::string_view state);
  void SaveShot(std::string_view file);
  void PrintDump(std::string_view);

  // Runs the frame in which the event arrives.
  void Send(engine::InputEvent event);

  std::ostream& _out;
  engine::SteppedClock _clock;
  Application _application;
  // Made by the first shot, so that a run without one needs no OpenGL.
  std::unique_ptr<engine::Offscreen> _offscreen;
};

}  // namespace voravelle
