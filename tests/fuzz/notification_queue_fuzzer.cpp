// The local-notification queue file, as a phone's storage might hand it back. Bytes that end too soon or
// announce more than they hold must end in std::runtime_error, and in nothing else.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "desktop/journal.h"
#include "desktop/local_notification/desktop_notification_service.h"
#include "desktop/phone/desktop_phone.h"
#include "sdk/modules/local_notification/android_notifications_platform.h"
#include "sdk/modules/local_notification/pending_notifications_serializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantorel;
  static desktop::Journal journal;
  static desktop::DesktopPhone phone{journal};
  static desktop::DesktopNotificationService service{journal, phone};
  static sdk::AndroidNotificationsPlatform platform{service};
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    sdk::DefaultSerializer::Read(bytes, platform);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
