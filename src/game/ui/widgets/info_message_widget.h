#pragma once

#include <optional>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/namespaces.h"

namespace voravelle {

// A message that fades in, stays and fades out, on real time. Its object has a canvas group.
class InfoMessageWidget final : public engine::UiComponent {
 public:
  static constexpr float ShowMessageFadeInDuration = 0.4f;
  static constexpr float ShowMessageFadeOutDuration = 0.6f;

  engine::Text* messageText = nullptr;

  // Replaces a message that is still showing.
  void ShowInfoMessage(std::string_view message, float stayDuration);

 private:
  void Awake() override;
  void Update() override;

  engine::CanvasGroup* _canvasGroup = nullptr;
  std::optional<double> _showMessageTime;
  float _showMessageStayDuration = 1;
};

}  // namespace voravelle
