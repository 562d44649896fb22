// Screenshots with no display, drawn as the window would draw them. Main thread only.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/bitmap.h"

namespace vantorel::engine {

class Runtime;

// Holds an OpenGL context, which takes a tenth of a second to make. There is one at a time, and none while
// there is a Window.
class Offscreen {
 public:
  // Throws StartupError.
  Offscreen();
  ~Offscreen();

  // The scenes as they stand, at the Screen's size.
  Bitmap Capture(Runtime& runtime);

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

// Throws when the file cannot be written.
void SavePng(const Bitmap& picture, const std::filesystem::path& file);

}  // namespace vantorel::engine
