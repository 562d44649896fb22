/*
 * Fades one message in and out by working out its alpha afresh in each Update from the time since
 * ShowInfoMessage.
 */
#include "game/ui/widgets/info_message_widget.h"

#include "engine/core/time.h"

namespace voravelle {

using namespace engine;

void InfoMessageWidget::Awake() {
  _canvasGroup = Object().GetComponent<CanvasGroup>();
  _canvasGroup->alpha = 0;
}

void InfoMessageWidget::ShowInfoMessage(std::string_view message, float stayDuration) {
  messageText->SetText(message);
  _showMessageTime = Time::UnscaledTime();
  _showMessageStayDuration = stayDuration;
  _canvasGroup->alpha = 0;
}

void InfoMessageWidget::Update() {
  if (!_showMessageTime) return;
  const auto elapsed = static_cast<float>(Time::UnscaledTime() - *_showMessageTime);
  const float fadingFor = elapsed - ShowMessageFadeInDuration - _showMessageStayDuration;
  // The lower of the two ramps wins. With a stay of 1 second, alpha is 0.5 at 0.2 seconds, 1 from
  // 0.4 to 1.4, 0.5 again at 1.7 and 0 from 2.0 on.
  _canvasGroup->alpha =
      Clamp01(std::min(elapsed / ShowMessageFadeInDuration, 1 - fadingFor / ShowMessageFadeOutDuration));
}

}  // namespace voravelle
