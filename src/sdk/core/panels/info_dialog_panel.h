// A toast: a short message that fades in, stays and fades out, on unscaled time. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace vantorel::engine {
class CanvasGroup;
class Text;
}  // namespace vantorel::engine

namespace vantorel::sdk {

struct Settings;

class InfoDialogPanel final : public engine::Component {
 public:
  // Seconds.
  static constexpr double ShowMessageFadeInDuration = 0.4;
  static constexpr double ShowMessageStayDuration = 1.0;
  static constexpr double ShowMessageFadeOutDuration = 0.6;

  void Initialize(const Settings& settings);
  bool IsInitialized() const { return _isInitialized; }
  // Takes the place of a message that is showing.
  void ShowInfoMessage(const std::string& message);

  engine::CanvasGroup* infoMessagePanel = nullptr;
  engine::Text* infoMessageText = nullptr;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool _isInitialized = false;
  std::optional<double> _showMessageTime;
};

}  // namespace vantorel::sdk
