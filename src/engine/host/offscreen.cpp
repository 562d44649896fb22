/*
 * Draws the runtime's scenes into a bitmap through an OpenGL context and writes bitmaps as PNG
 * files. DrawFrame fills the list, and the renderer then captures it.
 */
#include "engine/host/offscreen.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/host/gl_renderer.h"
#include "engine/render/stage.h"

namespace vantorel::engine {

// Members are built downwards and destroyed upwards: the renderer needs the window, and the window
// needs SDL's video.
struct Offscreen::Parts {
  SdlVideo video{SdlVideo::Output::Offscreen};
  SdlPtr<SDL_Window> window = OpenSdlWindow("", {16, 16}, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  GlRenderer renderer{*window, false};
  DrawList list;
};

Offscreen::Offscreen() : _parts(std::make_unique<Parts>()) {}

Offscreen::~Offscreen() = default;

Bitmap Offscreen::Capture(Runtime& runtime) {
  DrawFrame(runtime, _parts->list);
  return _parts->renderer.Capture(_parts->list);
}

void SavePng(const Bitmap& picture, const std::filesystem::path& file) {
  if (IMG_SavePNG(ToSurface(picture).get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("{} cannot be written: {}.", file.string(), IMG_GetError()));
  }
}

}  // namespace vantorel::engine
