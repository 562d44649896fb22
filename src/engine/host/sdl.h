// What the files of this folder share. No header that is used outside the folder includes it.
#pragma once

#include <memory>

#include <SDL.h>

#include "engine/render/bitmap.h"

namespace vantorel::engine {

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Mesa and D-Bus never free some of what they allocate on first use. The leak sanitizer overlooks what this
// thread allocates while one of these exists.
// Without the leak sanitizer, it does nothing.
struct DriverScope {
  DriverScope();
  ~DriverScope();  // NOLINT(performance-trivially-destructible)
};

// Keeps SDL's video running. There is one at a time.
class SdlVideo {
 public:
  enum class Output { Display, Offscreen };

  // Throws StartupError. On a display, SIGINT and SIGTERM arrive as SDL's quit event from here on.
  explicit SdlVideo(Output output);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

// Throws StartupError.
SdlPtr<SDL_Window> OpenSdlWindow(const char* title, Vector2Int size, Uint32 flags);

// Between SDL's straight alpha and the bitmap's premultiplied. No surface gives an empty bitmap.
Bitmap ToBitmap(SdlPtr<SDL_Surface> surface);
SdlPtr<SDL_Surface> ToSurface(const Bitmap& bitmap);

}  // namespace vantorel::engine
