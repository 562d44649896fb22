#pragma once

#include <string>

#include "engine/ui/text.h"
#include "game/namespaces.h"

namespace voravelle {

class Snake;

// The longest snakes of the running match, one a line.
class ScoreboardWidget final : public engine::UiComponent {
 public:
  // With markup on.
  engine::Text* infoText = nullptr;
  // Seconds of game time.
  float updateInterval = 1;
  int lineCount = 5;

  void Activate();
  void Deactivate() { _isActive = false; }
  bool IsActive() const { return _isActive; }

 private:
  void Update() override;

  void Refresh();
  void AppendLine(const Snake& snake);

  bool _isActive = false;
  double _lastUpdateTime = 0;
  std::string _lines;
};

}  // namespace voravelle
