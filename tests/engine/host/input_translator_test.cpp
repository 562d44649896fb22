/*
 * Feeds hand-made SDL events to one InputTranslator and checks the engine input that comes out.
 * The translator remembers things between events, such as the pointer's place and the fingers that
 * are down, so the order of the events within a test matters.
 */
#include "engine/host/input_translator.h"

#include "engine/core/screen.h"
#include "support/engine_test.h"

namespace vantorel::engine {
namespace {

// A dense display: two pixels to a point.
class InputTranslatorTest : public test::EngineTest {
 protected:
  // The window passed to Translate is 1024 by 512 points, which makes the scale 2.
  InputTranslatorTest() { Screen::SetMetrics({.size = {2048, 1024}}); }

  // Gives nothing when the event is not translated; an input of another kind than T throws from
  // std::get and fails the test.
  template <class T>
  std::optional<T> Translate(const SDL_Event& event) {
    const std::optional<InputEvent> input = translator.Translate(event, {1024, 512});
    return input ? std::optional(std::get<T>(*input)) : std::nullopt;
  }

  InputTranslator translator;
};

TEST_F(InputTranslatorTest, TheLeftButtonIsAPointerInPixelsWithYUp) {
  SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 12}};
  const PointerInput pointer = Translate<PointerInput>(click).value();
  EXPECT_EQ(pointer.phase, PointerInput::Phase::Down);
  // 100 * 2 = 200 across; 12 * 2 = 24 down from the top is 1024 - 24 = 1000 up from the bottom.
  EXPECT_EQ(pointer.position, Vector2(200, 1000));

  const WheelInput wheel = Translate<WheelInput>({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}}).value();
  // The wheel event was given no place, so it takes that of the last pointer.
  EXPECT_EQ(wheel.position, pointer.position);
  EXPECT_EQ(wheel.delta, Vector2(0, -2));

  click.button.button = SDL_BUTTON_RIGHT;
  EXPECT_FALSE(Translate<PointerInput>(click));
}

TEST_F(InputTranslatorTest, AFingerKeepsItsNumberUntilItLifts) {
  // Finger 0 is a real finger and gets number 1. Its lift still carries the number and then frees
  // it, so finger 55 gets 1 while finger 900 keeps 2.
  const std::tuple<Uint32, SDL_FingerID, int> steps[] = {
      {SDL_FINGERDOWN, 0, 1},     {SDL_FINGERDOWN, 900, 2}, {SDL_FINGERUP, 0, 1},
      {SDL_FINGERMOTION, 900, 2}, {SDL_FINGERDOWN, 55, 1},  {SDL_FINGERUP, 900, 2},
  };
  for (const auto& [type, finger, id] : steps) {
    EXPECT_EQ(Translate<PointerInput>({.tfinger = {.type = type, .fingerId = finger}}).value().id, id);
  }
}

TEST_F(InputTranslatorTest, KeysWorkOnOtherLayouts) {
  // A Latin letter goes by what the layout types, so A on the Q key is A. A Cyrillic letter falls
  // back on the key's place, and so does a digit key that types a sign. A comma on the M key is
  // neither, and must not become M.
  const std::tuple<SDL_Scancode, SDL_Keycode, std::optional<Key>> keys[] = {
      {SDL_SCANCODE_Q, SDLK_a, Key::A},
      {SDL_SCANCODE_W, U'ц', Key::W},
      {SDL_SCANCODE_1, SDLK_AMPERSAND, Key::Digit1},
      {SDL_SCANCODE_0, SDLK_0, Key::Digit0},
      {SDL_SCANCODE_F1, SDLK_F1, Key::F1},
      {SDL_SCANCODE_M, SDLK_COMMA, std::nullopt},
  };
  for (const auto& [place, code, key] : keys) {
    const auto input = Translate<KeyInput>({.key = {.type = SDL_KEYDOWN, .keysym = {place, code}}});
    EXPECT_EQ(input ? std::optional(input->key) : std::nullopt, key) << code;
  }
}

}  // namespace
}  // namespace vantorel::engine
