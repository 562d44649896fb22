/*
 * Asks the device port for the volume on Android, and answers 1 on other platforms or when the
 * read throws a PhoneError.
 */
#include "sdk/core/audio_ads/vanto_audio_controller.h"

#include "sdk/core/device/phone.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

float VantoAudioController::GetVolumeLevel() {
  DevicePort& device = Phone::Current().Device();
  if (device.Platform() != RuntimePlatform::Android) return 1;
  try {
    return device.GetVolumeLevel();
  } catch (const PhoneError&) {
    SDKLog::Warning("VantoAudioPlugin is not loaded.");
    return 1;
  }
}

}  // namespace vantorel::sdk
