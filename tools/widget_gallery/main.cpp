// Lays out every widget of the library with art: in a window, or into a PNG with `--shot FILE`, which needs
// no display. The shot is taken on a stepped clock after `--time` seconds, so that it is the same each run.
#include <cmath>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/core/startup_error.h"
#include "engine/host/offscreen.h"
#include "engine/host/sdl_rasteriser.h"
#include "engine/host/window.h"
#include "engine/render/atlas.h"
#include "engine/render/sprites.h"
#include "engine/scene/runtime.h"
#include "widget_gallery/gallery_pages.h"

namespace vantorel::gallery {
namespace {

using namespace engine;

// One page of the gallery: `name` is what `--page` is compared with and also names the panel
// object, `title` is the text drawn on the panel, and `add` fills the panel with widgets.
struct PageEntry {
  const char* name;
  const char* title;
  void (*add)(GalleryPage&);
};

// In the order in which they are shown.
constexpr PageEntry Pages[] = {
    {"progress", "Progress", AddProgressPage},
    {"sliced", "Sliced filled image", AddSlicedPage},
    {"mesh", "Outline and gradient", AddMeshPage},
    {"joystick", "Joystick and accuracy bar", AddJoystickPage},
    {"buttons", "Buttons and toggles", AddButtonsPage},
    {"hands", "Tutorial hands", AddHandsPage},
    {"feedback", "Feedback effects", AddFeedbackPage},
    {"currency", "Currency counter", AddCurrencyPage},
    {"countdown", "Countdown timers", AddCountdownPage},
};

// An empty `shot` selects the window, and an empty `page` selects all the pages.
struct Options {
  std::string shot;
  std::string page;
  Vector2Int size{1280, 720};
  double seconds = 3;
};

// Builds one canvas with a panel per page, in a grid that is worked out from Canvas::ReferenceSize
// and the number of pages, not from the size in the options.
void Build(Scene& game, const std::vector<const PageEntry*>& pages) {
  game.Assemble([&] {
    SceneObject& canvas = ui::MakeCanvas(game.Root(), "Gallery");
    ui::MakeImage(canvas, "Backdrop", ui::Fill(), nullptr, Color::Rgb(0x3f2aa3));
    const int count = static_cast<int>(pages.size());
    // Nine pages give 4 columns and, rounded up, (9 + 3) / 4 = 3 rows, the last with a single
    // panel.
    const int columns = count <= 1 ? 1 : count <= 4 ? 2 : 4;
    const int rows = (count + columns - 1) / columns;
    const Vector2 grid{static_cast<float>(columns), static_cast<float>(rows)};
    const Vector2 room = Canvas::ReferenceSize / grid;
    // The smaller ratio lets a panel fit its cell both ways without distortion; the factor 0.97
    // leaves a gap between neighbours.
    const float scale = std::min(room.x / GalleryPage::Size.x, room.y / GalleryPage::Size.y) * 0.97f;
    for (int i = 0; i < count; ++i) {
      const int column = i % columns;
      const int row = i / columns;
      const Vector2 cell{static_cast<float>(column), static_cast<float>(row)};
      // The cell's middle, measured from the canvas centre. With 3 rows, row 0 lies at H/6 - H/2 =
      // -H/3; the sign of y is flipped below, so that the first row gets a positive y.
      const Vector2 center = (cell + 0.5f) * room - Canvas::ReferenceSize / 2.0f;
      Image& panel = ui::MakeImage(canvas, pages[i]->name,
                                   ui::At(align::Center, {center.x, -center.y}, GalleryPage::Size),
                                   Sprites::Get("widgets/page"));
      panel.GetTransform().SetLocalScale(scale);
      ui::MakeText(panel, "Title", ui::TopStrip(GalleryPage::TitleHeight, 6), pages[i]->title,
                   {.size = 40, .outline = 0.1f, .outlineColor = Color::Rgb(0x241654)});
      // This lives for one pass of the loop only, so `add` may use it while it builds, but a
      // callback that runs later must capture the widgets and not the page.
      GalleryPage page{.root = panel.Object(), .title = pages[i]->title};
      pages[i]->add(page);
    }
  });
}

// Chooses the pages first, so that a wrong name fails before anything is set up, then runs either
// the window or the shot. Both build the same scene and differ in the clock and in what steps the
// runtime.
int Run(const Options& options) {
  std::vector<const PageEntry*> pages;
  for (const PageEntry& entry : Pages) {
    if (options.page.empty() || options.page == entry.name) pages.push_back(&entry);
  }
  if (pages.empty()) throw StartupError(fmt::format("There is no page \"{}\".", options.page));

  InstallSdlRasteriser();
  Screen::SetMetrics({.size = options.size});
  // Set before any scene is built: a shot runs a fixed number of frames, and work that ended in
  // the background could land on a different frame each run.
  Atlas::Instance().SetRasterisesInBackground(false);
  if (options.shot.empty()) {
    const SystemClock clock;
    Runtime runtime(clock);
    Window window({.title = "widget_gallery", .size = options.size});
    Build(runtime.Game(), pages);
    window.Run(runtime);
    runtime.Quit();
    return 0;
  }

  SteppedClock clock;
  Runtime runtime(clock);
  Build(runtime.Game(), pages);
  // Both ends are included: 3 seconds give frames 0 to 180, thus 181 steps, and 0 seconds still
  // give one step before the capture.
  for (int frame = 0, frames = static_cast<int>(std::lround(options.seconds * 60)); frame <= frames;
       ++frame) {
    // The clock moves first, so that the step already sees the new time.
    clock.Advance(SteppedClock::Frame);
    runtime.Step();
  }
  Offscreen offscreen;
  // The capture reads the runtime, so it comes before Quit.
  SavePng(offscreen.Capture(runtime), options.shot);
  runtime.Quit();
  return 0;
}

}  // namespace
}  // namespace vantorel::gallery

// Command line errors leave through the parser's own exit, which also handles `--help`; errors
// from the run are printed and give 1.
int main(int argc, char** argv) {
  using vantorel::gallery::Options;
  Options options;
  CLI::App parser("Lays out every widget of the library.", "widget_gallery");
  parser.add_option("--shot", options.shot, "Save a PNG of the gallery to FILE instead of opening a window")
      ->type_name("FILE");
  std::string pageHelp = "Show only this page:";
  // Read from the table, so a new page shows up in the help by itself.
  for (const auto& entry : vantorel::gallery::Pages) pageHelp += std::string(" ") + entry.name;
  parser.add_option("--page", options.page, pageHelp)->type_name("NAME");
  parser.add_option("--time", options.seconds, "Seconds to run before the shot (default 3)")
      ->check(CLI::Range(0.0, 600.0));
  std::string size;
  parser.add_option("--size", size, "The picture's or window's size (default 1280x720)")->type_name("WxH");
  try {
    parser.parse(argc, argv);
    if (!size.empty()) {
      int width = 0, height = 0;
      char separator = 0;
      // `%c` takes whatever stands between the numbers: "1280x" yields only two values and
      // "1280*720" the wrong separator, so both are refused.
      if (std::sscanf(size.c_str(), "%d%c%d", &width, &separator, &height) != 3 || separator != 'x' ||
          width < 320 || height < 180 || std::max(width, height) > 8192) {
        // Thrown inside the try block, so it is reported in the same way as the parser's own
        // errors.
        throw CLI::ValidationError("--size", "expected WxH from 320x180 to 8192x8192, not \"" + size + "\"");
      }
      options.size = {width, height};
    }
  } catch (const CLI::ParseError& error) {
    return parser.exit(error);
  }
  try {
    return vantorel::gallery::Run(options);
  } catch (const std::exception& error) {
    std::cerr << "widget_gallery: " << error.what() << "\n";
    return 1;
  }
}
