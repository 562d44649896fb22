// Draws lists into one window through OpenGL, and keeps the GPU's copies of the atlas pages.
#pragma once

#include <map>
#include <vector>

#include "engine/host/sdl.h"
#include "engine/render/draw_list.h"

namespace vantorel::engine {

class GlRenderer {
 public:
  // Throws StartupError.
  GlRenderer(SDL_Window& window, bool waitForDisplay);

  // In pixels, of which a dense display has more than the window has points.
  Vector2Int OutputSize() const;

  void Show(const DrawList& list);
  // The list's picture at its own size, whatever the window's. Throws when the GPU has no room for it.
  Bitmap Capture(const DrawList& list);

 private:
  struct PageCopy {
    SdlPtr<SDL_Texture> texture;
    size_t writesUploaded = 0;
  };

  void Draw(const DrawList& list);
  void DropClearedPages();
  SDL_Texture* UpToDateCopy(const AtlasPage& page);

  SdlPtr<SDL_Renderer> _renderer;
  std::map<uint64_t, PageCopy> _pages;
  std::vector<SDL_Vertex> _vertices;
};

}  // namespace vantorel::engine
