#include "engine/host/window.h"

#include <chrono>
#include <thread>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/host/gl_renderer.h"
#include "engine/host/input_translator.h"
#include "engine/host/sdl_system_services.h"
#include "engine/render/atlas.h"
#include "engine/render/stage.h"
#include "engine/scene/runtime.h"

namespace vantorel::engine {
namespace {

constexpr Vector2Int SmallestWindow{320, 180};
constexpr int IconSize = 128;
constexpr float DesktopDpi = 96;
constexpr int UsualRefreshRate = 60;
// The game stands still then, but the system layer goes on.
constexpr int BackgroundFrameRate = 15;

SdlPtr<SDL_Window> Open(const Window::Options& options) {
  // Fingers arrive as themselves, and the click that brings the window forward counts.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SdlPtr<SDL_Window> window =
      OpenSdlWindow(options.title.c_str(), options.size,
                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                        (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  SDL_SetWindowMinimumSize(window.get(), SmallestWindow.x, SmallestWindow.y);
  if (options.icon)
    SDL_SetWindowIcon(window.get(), ToSurface(options.icon->Paint({IconSize, IconSize})).get());
  return window;
}

}  // namespace

class Window::Loop {
 public:
  explicit Loop(const Options& options) : _window(Open(options)) { MeasureScreen(); }

  void Run(Runtime& runtime) {
    SystemServices::Install(std::make_unique<SdlSystemServices>());
    while (TakeEvents(runtime)) {
      MeasureScreen();
      runtime.Step();
      if (!_minimised) {
        DrawFrame(runtime, _list);
        _renderer.Show(_list);
      }
      WaitForNextFrame(runtime.IsInBackground() ? BackgroundFrameRate : FrameRate());
    }
  }

 private:
  using SteadyClock = std::chrono::steady_clock;

  Vector2 WindowSize() const {
    Vector2Int size{};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
  }

  void MeasureScreen() const {
    const Vector2Int pixels = _renderer.OutputSize();
    if (pixels.x <= 0 || pixels.y <= 0) return;
    Screen::SetMetrics({.size = pixels, .dpi = DesktopDpi * static_cast<float>(pixels.x) / WindowSize().x});
  }

  // False when it is time to quit.
  bool TakeEvents(Runtime& runtime) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return false;
      if (event.type == SDL_WINDOWEVENT) NoteWindowEvent(event.window.event);
      if (auto input = _input.Translate(event, WindowSize())) runtime.Send(std::move(*input));
    }
    runtime.SetInBackground(_minimised || _focusLost);
    return true;
  }

  void NoteWindowEvent(Uint8 event) {
    switch (event) {
      case SDL_WINDOWEVENT_FOCUS_LOST: _focusLost = true; break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: _focusLost = false; break;
      case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED: _minimised = false; break;
      default: break;
    }
  }

  int FrameRate() const {
    if (Time::TargetFrameRate() > 0) return Time::TargetFrameRate();
    // Not every driver waits for the display, so its rate is kept here too.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
  }

  void WaitForNextFrame(int rate) {
    // A late frame moves the schedule, so that no burst of frames follows it.
    _nextFrame = std::max(_nextFrame + std::chrono::nanoseconds(std::nano::den / rate), SteadyClock::now());
    std::this_thread::sleep_until(_nextFrame);
  }

  SdlVideo _video{SdlVideo::Output::Display};
  SdlPtr<SDL_Window> _window;
  GlRenderer _renderer{*_window, true};
  InputTranslator _input;
  DrawList _list;
  SteadyClock::time_point _nextFrame;
  // A window that has never had the focus, as without a window manager, counts as in the foreground.
  bool _focusLost = false;
  bool _minimised = false;
};

Window::Window(const Options& options) : _loop(std::make_unique<Loop>(options)) {
  Atlas::Instance().SetRasterisesInBackground(true);
}

Window::~Window() { Atlas::Instance().SetRasterisesInBackground(false); }

void Window::Run(Runtime& runtime) { _loop->Run(runtime); }

}  // namespace vantorel::engine
