/*
 * Starts the game: `main` hands `Play` to `RunProgram`, which calls it with the options it has
 * read, and `Play` runs the application's runtime in a window.
 */
#include "app/application.h"
#include "app/command_line.h"
#include "engine/host/window.h"
#include "engine/render/sprites.h"

namespace voravelle {
namespace {

constexpr std::string_view Icon = "ui/icon";

int Play(const Options& options) {
  const engine::SystemClock clock;
  // Locals go in reverse order, so the window goes first and the clock outlasts the application
  // that was given it.
  Application application(options, clock);
  engine::Window window({
      .title = "Voravelle",
      .size = options.size,
      .fullscreen = options.fullscreen,
      .icon = engine::Sprites::Exists(Icon) ? engine::Sprites::Get(Icon) : nullptr,
  });
  application.Start();
  window.Run(application.GetRuntime());
  // While the window is still there.
  application.GetRuntime().Quit();
  return 0;
}

}  // namespace
}  // namespace voravelle

int main(int argc, char** argv) {
  return voravelle::RunProgram({"voravelle", "A snake-arena arcade game."}, argc, argv, voravelle::Play);
}
