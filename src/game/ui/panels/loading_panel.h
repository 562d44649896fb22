// The first screen. It only waits, on game time, and so gives the remote configuration time to arrive.
// Main thread only.
#pragma once

#include "game/ui/base/ui_panel.h"

namespace voravelle {

class LoadingPanel final : public UIPanel {
 public:
  // Seconds.
  float loadingDuration = 3;
  float extendedDuration = 3;

  // With whether it was the second wait.
  engine::Event<bool> OnLoadingFinished;

  void ExtendLoading() {
    CallAfter(extendedDuration, [this] { OnLoadingFinished.Raise(true); });
  }

 private:
  void OnShowPanel() override {
    UIPanel::OnShowPanel();
    CallAfter(loadingDuration, [this] { OnLoadingFinished.Raise(false); });
  }
};

}  // namespace voravelle
