/*
 * Starts SDL's video, opens windows, and converts between SDL's surfaces and the engine's bitmaps.
 * SdlVideo settles the driver and the signal handling before SDL_Init, so that they are in force
 * when the video starts. ToBitmap and ToSurface walk the pixels with Row and change the form of
 * the alpha with Scaled, one in each direction.
 */
#include "engine/host/sdl.h"

#include <new>

#include <fmt/core.h>

#include "engine/core/startup_error.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// GCC 12's leak sanitizer can misjudge where a loaded driver's thread-local storage lies, and crash at exit.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace vantorel::engine {
namespace {

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// Left to itself, SDL silently falls back on a driver that shows nothing.
const char* DisplayDrivers() {
  // SDL tries the drivers of a list in order, so X11 comes before Wayland when both are set.
  if (IsSet("DISPLAY")) return IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
  if (IsSet("WAYLAND_DISPLAY")) return "wayland";
  throw StartupError("There is no display to open a window on: set DISPLAY or WAYLAND_DISPLAY.");
}

// The pitch counts bytes and may include padding after the pixels, so the step is made on a char
// pointer.
Pixel* Row(const SDL_Surface& surface, int y) {
  return reinterpret_cast<Pixel*>(static_cast<char*>(surface.pixels) + y * surface.pitch);
}

// Rounds to the nearest and leaves alpha alone. A channel of 200 at alpha 128 is premultiplied to
// (200 * 128 + 127) / 255 = 100, and comes back as (100 * 255 + 64) / 128 = 199. The cap catches a
// channel above its alpha, such as 130 over 128, which would give 259.
Pixel Scaled(Pixel pixel, int numerator, int denominator) {
  const auto channel = [=](int value) {
    return static_cast<uint8_t>(std::min(255, (value * numerator + denominator / 2) / denominator));
  };
  return {channel(pixel.r), channel(pixel.g), channel(pixel.b), pixel.a};
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
DriverScope::DriverScope() { __lsan_disable(); }
DriverScope::~DriverScope() { __lsan_enable(); }
#else
DriverScope::DriverScope() = default;
DriverScope::~DriverScope() = default;
#endif

SdlVideo::SdlVideo(Output output) {
  const bool offscreen = output == Output::Offscreen;
  // The override priority beats a driver named in the environment, so offscreen output gets its
  // own driver even then. For a display, a driver named there is kept.
  if (offscreen || !IsSet(SDL_HINT_VIDEODRIVER)) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DisplayDrivers(),
                            SDL_HINT_OVERRIDE);
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  const DriverScope inDriver;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw StartupError(fmt::format("The display cannot be opened: {}.", SDL_GetError()));
  }
}

SdlVideo::~SdlVideo() { SDL_Quit(); }

SdlPtr<SDL_Window> OpenSdlWindow(const char* title, Vector2Int size, Uint32 flags) {
  const DriverScope inDriver;
  SdlPtr<SDL_Window> window(
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
  if (!window) throw StartupError(fmt::format("A window cannot be opened: {}.", SDL_GetError()));
  return window;
}

Bitmap ToBitmap(SdlPtr<SDL_Surface> surface) {
  // Row reads the bytes as Pixel, so other formats are converted first. A failed conversion leaves
  // null, which gives the empty bitmap.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};
  Bitmap bitmap({surface->w, surface->h});
  for (int y = 0; y < surface->h; ++y) {
    const Pixel* row = Row(*surface, y);
    for (int x = 0; x < surface->w; ++x)
      bitmap.At(x, y) = row[x].a == 255 ? row[x] : Scaled(row[x], row[x].a, 255);
  }
  return bitmap;
}

SdlPtr<SDL_Surface> ToSurface(const Bitmap& bitmap) {
  SdlPtr<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormat(0, bitmap.Size().x, bitmap.Size().y, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) throw std::bad_alloc();
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      const Pixel pixel = bitmap.At(x, y);
      // At alpha 0 the divisor becomes 1, which avoids a division by zero.
      Row(*surface, y)[x] = Scaled(pixel, 255, std::max<int>(1, pixel.a));
    }
  }
  return surface;
}

}  // namespace vantorel::engine
