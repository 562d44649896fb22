#pragma once

namespace vantorel::engine {

// Gives the process its Rasteriser, unless it has one. Needs no display. The fonts are looked for under
// fonts/ in the XDG data folders; throws StartupError when one is missing.
void InstallSdlRasteriser();

}  // namespace vantorel::engine
