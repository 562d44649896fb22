/*
 * Keeps one label per snake in a table keyed by the snake's address, and follows the controller's
 * events: creation adds a label, death hides it, revival shows it again and destruction removes
 * it.
 */
#include "game/ui/panels/name_overlay_panel.h"

#include "engine/core/log.h"
#include "game/shell/game_manager.h"

namespace voravelle {

void NameOverlayPanel::Initialize() {
  _gameplayController = GameManager::Instance()->gameplayController;
  // Snakes made before this point are labelled here, later ones through the event. Subscribing
  // after the loop keeps a snake from getting two labels.
  for (Snake* snake : _gameplayController->AllSnakes()) CreateLabel(*snake);
  _gameplayController->OnSnakeCreated.Add(this, &NameOverlayPanel::CreateLabel);
  _gameplayController->OnSnakeDeath.Add(this, &NameOverlayPanel::HandleSnakeDeath);
  _gameplayController->OnSnakeRevive.Add(this, &NameOverlayPanel::HandleSnakeRevive);
  _gameplayController->OnSnakeDestroyed.Add(this, &NameOverlayPanel::HandleSnakeDestroyed);
}

void NameOverlayPanel::CreateLabel(Snake& snake) {
  PlayerNameTextWidget& label = labelTemplate.Instantiate(Object());
  label.Initialize(snake, _gameplayController->gameCamera->GetCamera());
  _snakeNameTable[&snake] = &label;
}

// A snake may have been revived, or destroyed, before the news of its death gets here.
void NameOverlayPanel::HandleSnakeDeath(Snake& snake) {
  // Searched directly and not with FindLabel, because a missing label is no error here. The snake
  // itself may be read only once it is found.
  const auto found = _snakeNameTable.find(&snake);
  if (found != _snakeNameTable.end() && snake.IsDead()) found->second->Object().SetActive(false);
}

void NameOverlayPanel::HandleSnakeRevive(Snake& snake) {
  if (PlayerNameTextWidget* label = FindLabel(snake)) label->Object().SetActive(true);
}

void NameOverlayPanel::HandleSnakeDestroyed(Snake& snake) {
  if (PlayerNameTextWidget* label = FindLabel(snake)) label->Object().Destroy();
  // Must not be left out: a later snake could be given the same address.
  _snakeNameTable.erase(&snake);
}

PlayerNameTextWidget* NameOverlayPanel::FindLabel(const Snake& snake) const {
  const auto found = _snakeNameTable.find(&snake);
  if (found != _snakeNameTable.end()) return found->second;
  // Reads the snake's name, so callers must pass one that still exists.
  engine::Log::Error("Could not find snake with name {}", snake.PlayerName());
  return nullptr;
}

}  // namespace voravelle
