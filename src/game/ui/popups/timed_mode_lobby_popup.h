// The waiting room before a timed match, in which the player may pick a bigger start. The other players are
// make-believe: each place gets a random moment at which it counts as ready. When the wait ends, the popup
// takes the coins and starts the match. All of it runs on game time. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "game/ui/popups/size_offer_popup.h"

namespace voravelle {

class TimedModeLobbyPopup final : public SizeOfferPopup {
 public:
  // Rounded up: "01:05" for 64.2.
  static std::string GetSecondsAsString(float timeInSeconds);

  engine::Button* closeButton = nullptr;
  engine::Text* infoText = nullptr;
  engine::Text* readyPlayerCountText = nullptr;
  engine::Text* estimatedTimeText = nullptr;
  engine::Text* currentTimePassedText = nullptr;

 private:
  void Awake() override;
  void LateUpdate() override;
  void OnInitialize() override;
  void OnShowPanel() override;

  void DrawReadyTimes();
  void ShowProgress();
  void StartMatch();

  double _panelShowTime = 0;
  double _panelCloseTime = 0;
  std::vector<double> _nextPlayerReadyTimes;
  int _lastReadyPlayerCount = -1;
};

}  // namespace voravelle
