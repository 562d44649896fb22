/*
 * Reads a script line by line, finds each command in a table and carries it out on a game whose
 * clock moves only when a frame is stepped. Input goes through Send, which queues an event and
 * runs one frame, so a tap takes two frames and a drag eight. Commands that neither wait nor send
 * input leave game time where it is. Anything thrown on the way ends the run with the line's
 * number and text added.
 */
#include "playtest/playtest.h"

#include <chrono>
#include <istream>
#include <ostream>
#include <thread>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/host/offscreen.h"
#include "engine/io/network.h"
#include "playtest/arguments.h"
#include "playtest/dump.h"

namespace voravelle {

using namespace engine;

namespace {

using Phase = PointerInput::Phase;

constexpr int DragFrames = 6;

// A comment starts at a # that begins a word.
std::string_view WithoutComment(std::string_view text) {
  // When neither is found, min gives npos and the whole text stays. "wait 2 # pause" becomes "wait
  // 2", while the # in "tap Box#1" is kept.
  return Trim(text.substr(0, text.starts_with('#') ? 0 : std::min(text.find(" #"), text.find("\t#"))));
}

}  // namespace

Playtest::Playtest(const Options& options, std::ostream& out)
    : _out(out), _clock(SystemClock().UtcNow()), _application(options, _clock) {
  // Set before the start, so that the game starts with the real local time.
  _clock.SetUtcOffset(SystemClock().UtcOffsetAt(_clock.UtcNow()));
  _application.Start();
}

// Defined here because the header only declares Offscreen, and the unique_ptr needs the whole type
// to delete it.
Playtest::~Playtest() = default;

void Playtest::Run(std::istream& script) {
  int number = 1;
  // Blank lines and comments are counted too, so the number matches the script as an editor shows
  // it.
  for (std::string line; std::getline(script, line); ++number) {
    try {
      Execute(line);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {}: {}: {}", number, Trim(line), error.what()));
    }
  }
}

void Playtest::Execute(std::string_view line) {
  enum class Takes { Nothing, Words, RestOfLine };
  struct Command {
    std::string_view name;
    Takes takes;
    void (Playtest::*run)(std::string_view);
  };
  static constexpr Command Commands[] = {
      {"wait", Takes::Words, &Playtest::Wait},
      {"realtime", Takes::Words, &Playtest::WaitInRealTime},
      {"tap", Takes::Words, &Playtest::Tap},
      {"drag", Takes::Words, &Playtest::Drag},
      {"key", Takes::Words, &Playtest::PressKey},
      {"type", Takes::RestOfLine, &Playtest::Type},
      {"background", Takes::Nothing, &Playtest::GoToBackground},
      {"foreground", Takes::Nothing, &Playtest::ComeToForeground},
      {"network", Takes::Words, &Playtest::SwitchNetwork},
      {"shot", Takes::Words, &Playtest::SaveShot},
      {"dump", Takes::Nothing, &Playtest::PrintDump},
  };

  line = Trim(line);
  if (WithoutComment(line).empty()) return;
  const std::string_view name = line.substr(0, line.find_first_of(" \t"));
  const Command* command = std::ranges::find(Commands, name, &Command::name);
  if (command == std::end(Commands)) throw std::runtime_error("there is no such command");

  std::string_view argument = Trim(line.substr(name.size()));
  // The rest of a line is left whole, so "type a #b" types the # as well.
  if (command->takes != Takes::RestOfLine) argument = WithoutComment(argument);
  // Both sides must agree: "wait" alone and "dump now" are both turned down.
  if (argument.empty() != (command->takes == Takes::Nothing)) {
    throw std::runtime_error(argument.empty() ? "an argument is missing" : "it takes no argument");
  }
  (this->*command->run)(argument);
}

void Playtest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves first, so the frame already sees its new time.
    _clock.Advance(SteppedClock::Frame);
    _application.GetRuntime().Step();
  }
}

void Playtest::Send(InputEvent event) {
  _application.GetRuntime().Send(std::move(event));
  Step();
}

void Playtest::Wait(std::string_view seconds) { Step(ParseFrames(seconds)); }

void Playtest::WaitInRealTime(std::string_view seconds) {
  const std::chrono::duration<double> frame(SteppedClock::Frame.TotalSeconds());
  const auto start = std::chrono::steady_clock::now();
  for (int i = 1, frames = ParseFrames(seconds); i <= frames; ++i) {
    // Each frame waits for its time counted from the start, not from the frame before, so small
    // delays do not add up and a slow frame is caught up.
    std::this_thread::sleep_until(start + i * frame);
    Step();
  }
}

void Playtest::Tap(std::string_view name) {
  const Vector2 point = TapPointOf(name);
  Send(PointerInput{Phase::Down, 0, point});
  Send(PointerInput{Phase::Up, 0, point});
}

void Playtest::Drag(std::string_view nameAndOffset) {
  // This has to come first: it cuts the numbers off, and "Box 60 0" leaves "Box" for the search.
  const Vector2 offset = TakeOffset(nameAndOffset);
  const Vector2 start = TapPointOf(nameAndOffset);
  Send(PointerInput{Phase::Down, 0, start});
  for (int i = 1; i <= DragFrames; ++i) {
    // For an offset of 60 the moves land on 10, 20 and so on up to 60, so the pointer is already
    // at its end when it is released.
    Send(PointerInput{Phase::Move, 0, start + offset * (static_cast<float>(i) / DragFrames)});
  }
  Send(PointerInput{Phase::Up, 0, start + offset});
}

void Playtest::PressKey(std::string_view name) {
  // Parsed before anything is sent, so a wrong name presses nothing.
  const Key key = ParseKey(name);
  Send(KeyInput{key, true});
  Send(KeyInput{key, false});
}

void Playtest::Type(std::string_view text) { Send(TextInput{std::string(text)}); }

void Playtest::GoToBackground(std::string_view) { _application.GetRuntime().SetInBackground(true); }

void Playtest::ComeToForeground(std::string_view) { _application.GetRuntime().SetInBackground(false); }

void Playtest::SwitchNetwork(std::string_view state) {
  if (state != "on" && state != "off") throw std::runtime_error("expected on or off");
  Network::SetReachability(state == "on" ? NetworkReachability::LocalAreaNetwork
                                         : NetworkReachability::NotReachable);
}

void Playtest::SaveShot(std::string_view file) {
  if (!_offscreen) _offscreen = std::make_unique<Offscreen>();
  SavePng(_offscreen->Capture(_application.GetRuntime()), file);
}

// endl flushes, so a program reading the output gets each dump at once.
void Playtest::PrintDump(std::string_view) { _out << DumpJson(Dump()) << std::endl; }

}  // namespace voravelle
