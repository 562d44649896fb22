#pragma once

#include "game/namespaces.h"
#include "widgets/countdown/countdown_clock_widget.h"

namespace voravelle {

// The match clock: one whose warning also beats in size.
class CountdownClockExtendedWidget final : public widgets::CountdownClockWidget {
 private:
  static constexpr float WarningScale = 1.25f;

  void Animate() override {
    CountdownClockWidget::Animate();
    if (useWarning) GetTransform().SetLocalScale(engine::Lerp(1.0f, WarningScale, WarningPulse()));
  }
};

}  // namespace voravelle
