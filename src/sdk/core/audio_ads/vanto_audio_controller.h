#pragma once

namespace vantorel::sdk {

// The device's media volume. Main thread only.
class VantoAudioController {
 public:
  // From 0 to 1. Only Android has the plug-in that reads it; without one the volume counts as full.
  static float GetVolumeLevel();
};

}  // namespace vantorel::sdk
