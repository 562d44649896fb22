/*
 * Turns the words of a script command into frames, keys, offsets and points on the screen, and
 * throws a runtime_error whose text the caller can show. For a drag, TakeOffset first cuts the
 * numbers off the text, and what remains is the name that TapPointOf looks up in the live scene.
 */
#include "playtest/arguments.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/scene/runtime.h"
#include "engine/ui/ui_queries.h"

namespace voravelle {

using namespace engine;

namespace {

constexpr int FramesPerSecond = 60;
// At 60 frames a second this is 6e8 frames, which still fits an int.
constexpr double LongestWait = 1e7;

// In the order of Key.
constexpr std::string_view Characters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view KeyNames[] = {"left", "right",     "up",     "down", "space", "enter", "escape",
                                         "tab",  "backspace", "delete", "home", "end",   "f1"};
// Catches a key added on one side only, but not a changed order, which would silently shift the
// keys.
static_assert(Characters.size() + std::size(KeyNames) == static_cast<size_t>(Key::Count));

// Shortens the caller's text: "Box 10 -5" returns -5 and leaves "Box 10".
float TakeLastNumber(std::string_view& text) {
  const size_t gap = text.find_last_of(" \t");
  const std::optional<float> number = gap == text.npos ? std::nullopt : ParseFloat(text.substr(gap + 1));
  if (!number) throw std::runtime_error("expected a name and two numbers");
  text = Trim(text.substr(0, gap));
  return *number;
}

void CollectNamed(const SceneObject& parent, std::string_view name, std::vector<const SceneObject*>& found) {
  for (const SceneObject* child : parent.Children()) {
    if (child->Name() == name) found.push_back(child);
    CollectNamed(*child, name, found);
  }
}

}  // namespace

int ParseFrames(std::string_view text) {
  // Text that is no number becomes -1 and so fails the range check below.
  const double seconds = ParseDouble(text).value_or(-1);
  if (seconds < 0 || seconds > LongestWait) throw std::runtime_error("expected a number of seconds");
  return RoundToInt(seconds * FramesPerSecond);
}

Key ParseKey(std::string_view name) {
  const std::string lower = ToLower(name);
  // The length matters, since find would also accept an empty name or a run such as "bc".
  if (lower.size() == 1 && Characters.find(lower) != Characters.npos)
    return static_cast<Key>(Characters.find(lower));
  const auto* named = std::ranges::find(KeyNames, lower);
  if (named == std::end(KeyNames)) throw std::runtime_error("there is no such key");
  // The named keys follow the 36 characters: "space", at index 4, is key 40.
  return static_cast<Key>(Characters.size() + (named - KeyNames));
}

Vector2 TakeOffset(std::string_view& text) {
  // The last number is y, so it has to be taken before x.
  const float y = TakeLastNumber(text);
  return {TakeLastNumber(text), y};
}

Vector2 TapPointOf(std::string_view name) {
  std::vector<const SceneObject*> objects;
  CollectNamed(Runtime::Current().SystemLayer().Root(), name, objects);
  CollectNamed(Runtime::Current().Game().Root(), name, objects);
  if (objects.empty()) throw std::runtime_error(fmt::format("there is no object named \"{}\"", name));

  // Of several with one name, one that shows has the more telling reason.
  TapCheck failure{TapCheck::Result::Hidden};
  for (const SceneObject* object : objects) {
    const TapCheck check = CheckTap(*object);
    if (check) return check.point;
    if (check.result != TapCheck::Result::Hidden) failure = check;
  }
  throw std::runtime_error(fmt::format("\"{}\" {}", name, failure.Reason()));
}

}  // namespace voravelle
