// Real fonts, real sprites and screenshots for tests, with no display. A fixture with another base calls
// engine::InstallSdlRasteriser() before it makes any text, and can use the functions as they are.
#pragma once

#include <filesystem>

#include "engine/host/sdl_rasteriser.h"
#include "engine/render/bitmap.h"
#include "support/engine_test.h"

namespace vantorel::test {

class RenderTest : public EngineTest {
 protected:
  RenderTest() { engine::InstallSdlRasteriser(); }
};

// The current runtime's frame, at the Screen's size.
engine::Bitmap CaptureFrame();
// The pixel under a screen point.
engine::Pixel PixelAt(const engine::Bitmap& frame, engine::Vector2 point);

// Saves the frame as a PNG, to be looked at. A relative path is under screenshots/ in the build folder.
void SaveScreenshot(const std::filesystem::path& file);

}  // namespace vantorel::test
