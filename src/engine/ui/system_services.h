// The clipboard and the browser. The host puts the operating system's in place; until then, and so in tests
// and playtest, both only remember what they were given. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vantorel::engine {

class SystemServices {
 public:
  virtual ~SystemServices() = default;

  static SystemServices& Current();
  // For the rest of the current Runtime's life.
  static void Install(std::unique_ptr<SystemServices> services);

  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};

class InMemorySystemServices final : public SystemServices {
 public:
  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

  std::string clipboard;
  std::vector<std::string> openedUrls;
};

}  // namespace vantorel::engine
