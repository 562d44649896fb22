#include "game/ui/widgets/scoreboard_widget.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/shell/game_manager.h"

namespace voravelle {

using namespace engine;

void ScoreboardWidget::Activate() {
  _isActive = true;
  Refresh();
}

void ScoreboardWidget::Update() {
  if (_isActive && Time::GameTime() - _lastUpdateTime >= updateInterval) Refresh();
}

void ScoreboardWidget::Refresh() {
  _lastUpdateTime = Time::GameTime();
  std::vector<Snake*> snakes = GameManager::Instance()->gameplayController->AllSnakes();
  std::ranges::stable_sort(snakes, std::greater(),
                           [](const Snake* snake) { return snake->ScoreStats().Length; });
  _lines.clear();
  for (int i = 0; i < lineCount && i < std::ssize(snakes); ++i) AppendLine(*snakes[i]);
  infoText->SetText(_lines);
}

// A name that is too long is cut here, or it would shrink all lines and push its own length out.
void ScoreboardWidget::AppendLine(const Snake& snake) {
  const std::string length = snake.IsMainPlayer() ? "" : " " + std::to_string(snake.ScoreStats().Length);
  // Less a little for the outline and the kerning between the two.
  const float room = infoText->GetRect().Size().x / infoText->Style().size - MeasureLine(length) - 0.3f;
  const std::string name = EscapeMarkup(Ellipsized(snake.PlayerName(), room));
  _lines += snake.IsMainPlayer() ? "<color=#DE4D4EFF>" + name + "</color>" : name + length;
  _lines += '\n';
}

}  // namespace voravelle
