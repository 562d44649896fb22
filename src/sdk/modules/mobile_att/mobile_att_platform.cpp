#include "sdk/modules/mobile_att/mobile_att_platform.h"

namespace vantorel::sdk {

void MobileATTPlatform::ShowATTDialogOrGetStatus(StatusCallback onComplete) {
  if (onComplete) onComplete(GetATTStatus());
}

}  // namespace vantorel::sdk
