/*
 * Draws the current runtime's frame off screen, to read its pixels or save it.
 */
#include "support/render/render_test.h"

#include "engine/host/offscreen.h"

namespace vantorel::test {

using namespace engine;
namespace fs = std::filesystem;

Bitmap CaptureFrame() {
  InstallSdlRasteriser();
  return Offscreen().Capture(Runtime::Current());
}

Pixel PixelAt(const Bitmap& frame, Vector2 point) {
  // Screen y grows upwards and bitmap rows downwards: with a height of 720, y = 0.5 reads row 719.
  return frame.Nearest(FloorToInt(point.x), frame.Size().y - 1 - FloorToInt(point.y));
}

void SaveScreenshot(const fs::path& file) {
  const fs::path path = fs::read_symlink("/proc/self/exe").parent_path() / "screenshots" / file;
  fs::create_directories(path.parent_path());
  SavePng(CaptureFrame(), path);
}

}  // namespace vantorel::test
