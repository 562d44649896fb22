/*
 * Draws lists through SDL's renderer, either to the window or into a texture that is read back as
 * a bitmap. Show and Capture both enter a DriverScope and then call Draw, which relies on them for
 * it. Draw drops the textures of pages that have left the atlas, converts the points to SDL's
 * downward y, and draws batch by batch. Page textures last between frames, and each remembers how
 * many of its page's writes it has received, so only new areas are uploaded.
 */
#include "engine/host/gl_renderer.h"

#include <fmt/core.h>

#include "engine/core/startup_error.h"
#include "engine/render/atlas.h"

namespace vantorel::engine {
namespace {

// For colours already multiplied by their alpha: the result is source + destination * (1 - alpha).
// White at half alpha arrives as 0.5 and over black stays 0.5; the usual blend would multiply by
// alpha a second time.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Clamped first, since a value beyond 255 would not fit the byte. 0.5 becomes 127.5 and rounds to
// 128.
Uint8 ToByte(float channel) { return static_cast<Uint8>(RoundToInt(Clamp01(channel) * 255)); }

// SDL counts from the top.
SDL_Rect ToSdlRect(const Rect& rect, float screenHeight) {
  // The edges are rounded rather than the size, so neighbours that share an edge still meet: spans
  // 0 to 10.4 and 10.4 to 20 become 0 to 10 and 10 to 20. On a screen 720 high, y from 100 to 300
  // gives top 420 and height 200.
  const int left = RoundToInt(rect.min.x);
  const int top = RoundToInt(screenHeight - rect.max.y);
  return {left, top, RoundToInt(rect.max.x) - left, RoundToInt(screenHeight - rect.min.y) - top};
}

}  // namespace

GlRenderer::GlRenderer(SDL_Window& window, bool waitForDisplay) {
  // Hints are read when the renderer is created, so they are set before it.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  // Naming a driver would otherwise switch this off.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const DriverScope inDriver;
  _renderer.reset(SDL_CreateRenderer(
      &window, -1, SDL_RENDERER_ACCELERATED | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)));
  if (!_renderer) throw StartupError(fmt::format("OpenGL is not available: {}.", SDL_GetError()));
}

Vector2Int GlRenderer::OutputSize() const {
  Vector2Int size{};
  SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
  return size;
}

void GlRenderer::Show(const DrawList& list) {
  const DriverScope inDriver;
  Draw(list);
  SDL_RenderPresent(_renderer.get());
}

Bitmap GlRenderer::Capture(const DrawList& list) {
  const DriverScope inDriver;
  Bitmap picture(list.ScreenSize());
  const Vector2Int size = picture.Size();
  const SdlPtr<SDL_Texture> target(
      SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  bool captured = target && SDL_SetRenderTarget(_renderer.get(), target.get()) == 0;
  if (captured) {
    Draw(list);
    // Reads from the current target, so this must happen before the target is switched back.
    captured = SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, &picture.At(0, 0),
                                    size.x * static_cast<int>(sizeof(Pixel))) == 0;
    // Done even when reading failed, so that later frames go to the window again.
    SDL_SetRenderTarget(_renderer.get(), nullptr);
  }
  if (!captured) throw std::runtime_error(fmt::format("The frame cannot be captured: {}.", SDL_GetError()));
  return picture;
}

void GlRenderer::Draw(const DrawList& list) {
  DropClearedPages();
  SDL_Renderer* renderer = _renderer.get();
  const Color background = list.Background();
  SDL_SetRenderDrawColor(renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
  SDL_RenderClear(renderer);

  const float height = list.ScreenSize().y;
  _vertices.clear();
  // All points are converted at once because each batch refers to its own by index into the whole
  // list.
  for (const auto& [position, color, uv] : list.Points()) {
    _vertices.push_back(
        {{position.x, height - position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
  }
  for (const DrawList::Batch& batch : list.Batches()) {
    const SDL_Rect clip = ToSdlRect(batch.clip, height);
    SDL_Texture* texture = UpToDateCopy(*batch.page);
    // A page that got no texture costs only its own batches; the others are still drawn.
    if (SDL_RectEmpty(&clip) || !texture) continue;
    SDL_RenderSetClipRect(renderer, &clip);
    // Without indices, SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(renderer, texture, &_vertices[batch.first], static_cast<int>(batch.count), nullptr, 0);
  }
  // The clip is renderer state and would otherwise carry over into later drawing.
  SDL_RenderSetClipRect(renderer, nullptr);
}

void GlRenderer::DropClearedPages() {
  const auto& pages = Atlas::Instance().Pages();
  std::erase_if(_pages,
                [&](const auto& copy) { return std::ranges::count(pages, copy.first, &AtlasPage::Id) == 0; });
}

SDL_Texture* GlRenderer::UpToDateCopy(const AtlasPage& page) {
  const Bitmap& pixels = page.Pixels();
  // The first sight of a page creates an empty entry. If its texture cannot be created, the entry
  // stays without one and the next call tries again.
  PageCopy& copy = _pages[page.Id()];
  if (!copy.texture) {
    copy.texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         pixels.Size().x, pixels.Size().y));
    if (!copy.texture) return nullptr;
    SDL_SetTextureBlendMode(copy.texture.get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
  }
  // With 5 writes listed and 3 uploaded, only those at index 3 and 4 are sent; a new texture
  // starts at 0 and receives them all. This relies on the page appending its writes in order.
  for (; copy.writesUploaded < page.Writes().size(); ++copy.writesUploaded) {
    const auto& [corner, size] = page.Writes()[copy.writesUploaded];
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    // The row length is the whole page's, not the area's, because the source is a window into the
    // page's bitmap: at 4 bytes a pixel, a page 1024 wide steps 4096 bytes per row even for a
    // narrow area.
    SDL_UpdateTexture(copy.texture.get(), &area, &pixels.At(corner.x, corner.y),
                      pixels.Size().x * static_cast<int>(sizeof(Pixel)));
  }
  return copy.texture.get();
}

}  // namespace vantorel::engine
