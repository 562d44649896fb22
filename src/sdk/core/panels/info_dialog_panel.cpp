/*
 * Fades one message in and out by working out its opacity afresh in each update from the time at
 * which it was shown. Initialize must come before the first message. A new message just restarts
 * the clock, and Update does nothing while no start time is set.
 */
#include "sdk/core/panels/info_dialog_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "sdk/core/settings/settings.h"

namespace vantorel::sdk {

using namespace engine;

void InfoDialogPanel::Awake() { infoMessagePanel->alpha = 0; }

void InfoDialogPanel::Initialize(const Settings& settings) {
  const float y = settings.InfoDialogVerticalPosition;
  RectTransform& rect = infoMessagePanel->GetRect();
  rect.SetAnchors({rect.AnchorMin().x, y}, {rect.AnchorMax().x, y});
  // Keeps all of it on the screen at either end.
  rect.SetPivot({rect.Pivot().x, y});
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, 0});
  _isInitialized = true;
}

void InfoDialogPanel::ShowInfoMessage(const std::string& message) {
  if (!_isInitialized)
    return Log::Error("Info Dialog Panel not initialized. Canceling show info message request.");
  _showMessageTime = Time::UnscaledTime();
  infoMessagePanel->alpha = 0;
  infoMessageText->SetText(message);
}

void InfoDialogPanel::Update() {
  if (!_showMessageTime) return;
  const double passed = Time::UnscaledTime() - *_showMessageTime;
  const double left =
      ShowMessageFadeInDuration + ShowMessageStayDuration + ShowMessageFadeOutDuration - passed;
  // The lower of two ramps wins, and the clamp makes the stay. With 0.2 s passed, min(0.5, 3)
  // gives 0.5; at 1.0 s both are above 1, which gives 1; at 1.7 s, 0.3 s are left, which gives
  // 0.5.
  const double alpha = std::min(passed / ShowMessageFadeInDuration, left / ShowMessageFadeOutDuration);
  infoMessagePanel->alpha = Clamp01(static_cast<float>(alpha));
  // Comes after the alpha is written, so the last update leaves it at 0.
  if (left <= 0) _showMessageTime.reset();
}

}  // namespace vantorel::sdk
