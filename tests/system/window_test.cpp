// The engine as a whole in a real window, worked by the X server's own mouse and keyboard.
#include "engine/host/window.h"

#include <fmt/core.h>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/scene/waits.h"
#include "engine/ui/system_services.h"
#include "engine/ui/ui_queries.h"
#include "support/process/virtual_display.h"
#include "support/render/render_test.h"
#include "system/sample_form.h"

namespace vantorel::test {
namespace {

using namespace engine;

// Each frame of the window is one step of the test's clock.
struct Script final : Component {
  // The frame has no null check, so the test sets `clock` before it hands the runtime to the
  // window. Without this advance the stepped clock would stand still while the window draws.
  void Update() override { clock->Advance(SteppedClock::Frame); }

  SteppedClock* clock = nullptr;
};

class WindowTest : public RenderTest {
 protected:
  // `display` is a member and so is already up when this body runs. SDL reads both variables when
  // its video starts, so they must be set before a test makes its Window; a video driver named in
  // the environment would otherwise be taken instead of the X display.
  WindowTest() {
    setenv("DISPLAY", display.Name().c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
  }

  void BuildWorld() {
    Spawn<Camera>();
    Spawn<SpriteRenderer>(Sprites::Get("ground/inner_a")).GetTransform().SetLocalScale(20);
    // Twelve parts from x = -7 to x = -1.5 along a sine, the last one turned by 275 degrees.
    for (int i = 0; i < 12; ++i) {
      Transform& part = Spawn<SpriteRenderer>(Sprites::Get("snake/body_dots")).GetTransform();
      part.SetLocalPosition({-7 + 0.5f * i, std::sin(0.5f * i)});
      part.SetLocalRotation(25.0f * i);
    }
    auto& sparks = Spawn<ParticleSystem>();
    sparks.GetTransform().SetLocalPosition({1, 0});
    sparks.sprite = Sprites::Get("particle/star");
    sparks.colors = {Color::White(), Color::Rgb(0xFFE066)};
    sparks.loop = true;
    sparks.rate = 40;
    sparks.speed = {1, 3};
    sparks.size = {0.2f, 0.6f};
    sparks.spin = {-180, 180};
    sparks.Play();
  }

  // Runs xdotool, and then frames until its effect shows.
  template <class Effect>
  Routine Do(std::string words, Effect effect) {
    display.Do(words);
    // Input from the X server arrives some frames after xdotool has sent it, so the effect is
    // polled. After 600 frames the expectation fails, but the routine goes on, and the window
    // still gets closed.
    for (int frames = 0; frames < 600 && !effect(); ++frames) co_await NextFrame();
    EXPECT_TRUE(effect()) << "after " << words;
  }

  std::string MoveTo(const Component& target) const {
    // Tap points count y from the bottom and X from the top: at a height of 720, y = 100 becomes
    // 620.
    const Vector2Int point = CheckTap(target.Object()).point;
    return fmt::format("mousemove --window {} {} {} ", id, point.x, Screen::Height() - point.y);
  }

  Routine Play() {
    const auto scrolled = [this] { return form.list.content->AnchoredPosition().y; };
    // The size has to arrive first, since the later mouse positions are worked out from the
    // screen's height.
    co_await Do("windowmove " + id + " 0 0 windowfocus " + id + " windowsize " + id + " 1280 720",
                [] { return Screen::Size() == Vector2(1280, 720); });
    co_await WaitForFrames(2);
    co_await Do(MoveTo(form.button) + "click 1", [this] { return form.clicks == 1; });
    co_await Do(MoveTo(form.field) + "click 1", [this] { return form.field.HasFocus(); });
    co_await Do("type Voraa", [this] { return form.field.GetText() == "Voraa"; });
    SystemServices::Current().SetClipboardText("velle");
    // BackSpace leaves "Vora", and the clipboard set above completes it.
    co_await Do("key BackSpace ctrl+v", [this] { return form.field.GetText() == "Voravelle"; });
    // Two moves drag the pointer up by 150 pixels; the `--` keeps xdotool from reading the
    // negative numbers as options.
    co_await Do(
        MoveTo(form.list) + "mousedown 1 mousemove_relative -- 0 -50 mousemove_relative -- 0 -100 mouseup 1",
        [&] { return scrolled() > 100; });
    form.list.SetContentPosition({});
    co_await Do("click 5", [&] { return scrolled() > 10; });
    // A search of depth 0 finds the root window, and focusing it takes the focus from the game.
    // This routine must keep running during the pause, as its next step is what ends it.
    co_await Do("windowfocus " + display.Do("search --maxdepth 0 --name .*"),
                [this] { return runtime->IsGamePaused(); });
    co_await Do("windowfocus " + id, [this] { return !runtime->IsGamePaused(); });
    co_await WaitForFrames(30);
  }

  // The request to close is what lets Window::Run return, so it waits for the whole of Play.
  Routine CloseAfter(RoutineHandle routine) {
    co_await routine;
    display.AskToClose(id);
  }

  VirtualDisplay display;
  SampleForm form{Game()};
  std::string id;
};

TEST_F(WindowTest, TheMouseTheKeyboardAndTheFocusReachTheScene) {
  BuildWorld();
  {
    Window window({.title = "Sample", .size = {640, 480}, .icon = Sprites::Get("egg/golden")});
    id = display.FindWindow("Sample");
    auto& script = runtime->SystemLayer().CreateObject("Script").AddComponent<Script>();
    script.clock = &clock;
    script.StartRoutine(CloseAfter(script.StartRoutine(Play())));
    window.Run(*runtime);
  }
  SaveScreenshot("sample_scene.png");
}

}  // namespace
}  // namespace vantorel::test
