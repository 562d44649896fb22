#pragma once

#include "engine/ui/system_services.h"

namespace vantorel::engine {

// The desktop's clipboard and browser. It works while a Window is open.
class SdlSystemServices final : public SystemServices {
 public:
  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  void OpenUrl(const std::string& url) override;
};

}  // namespace vantorel::engine
