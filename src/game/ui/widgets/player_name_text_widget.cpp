/*
 * Places a name over its snake by turning a world point above the head into a screen point in each
 * LateUpdate, once Initialize has supplied the snake and the camera.
 */
#include "game/ui/widgets/player_name_text_widget.h"

#include "engine/core/screen.h"

namespace voravelle {

using namespace engine;

namespace {

// World units above the head's edge.
constexpr float Gap = 0.5f;

}  // namespace

void PlayerNameTextWidget::Awake() {
  _nameText = Object().GetComponent<Text>();
  _nameText->SetAlpha(0);
}

void PlayerNameTextWidget::Initialize(Snake& snake, Camera& gameCamera) {
  _snake = snake;
  _gameCamera = gameCamera;
  _nameText->SetText(snake.PlayerName());
}

void PlayerNameTextWidget::LateUpdate() {
  if (!IsInitialized()) return;
  const Vector2 anchor = _snake->Position() + Vector2{0, _snake->BodySize() / 2 + Gap};
  const Vector2 point = _gameCamera->WorldToScreenPoint(anchor);
  // One text width of slack, so a name whose anchor has just left the screen is not cut off at
  // once. Beyond it the text turns invisible and keeps its last position.
  const Vector2 margin(GetRect().Size().x);
  const bool isNearScreen = Rect{-margin, Screen::Size() + margin}.Contains(point);
  if (isNearScreen) GetRect().SetPosition(point);
  _nameText->SetAlpha(isNearScreen ? 1 : 0);
}

}  // namespace voravelle
