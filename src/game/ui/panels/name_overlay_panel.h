#pragma once

#include <unordered_map>

#include "engine/scene/scene.h"
#include "game/ui/widgets/player_name_text_widget.h"

namespace voravelle {

class GameplayController;

// A name above every living snake, during a match and behind the menu.
class NameOverlayPanel final : public engine::UiComponent {
 public:
  engine::Template<PlayerNameTextWidget> labelTemplate;

  // Once, when loading has ended. Without it there are no labels.
  void Initialize();

 private:
  void CreateLabel(Snake& snake);
  void HandleSnakeDeath(Snake& snake);
  void HandleSnakeRevive(Snake& snake);
  void HandleSnakeDestroyed(Snake& snake);
  // Logs an error when there is none.
  PlayerNameTextWidget* FindLabel(const Snake& snake) const;

  GameplayController* _gameplayController = nullptr;
  std::unordered_map<const Snake*, PlayerNameTextWidget*> _snakeNameTable;
};

}  // namespace voravelle
