#pragma once

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/arena/snake/snake.h"

namespace voravelle {

// Keeps the text on its object above a snake's head. It is invisible until it has been given the snake.
class PlayerNameTextWidget final : public engine::UiComponent {
 public:
  void Initialize(Snake& snake, engine::Camera& gameCamera);

  bool IsInitialized() const { return static_cast<bool>(_snake); }
  Snake* GetSnake() const { return _snake.Get(); }
  engine::Text& NameText() const { return *_nameText; }

 private:
  void Awake() override;
  void LateUpdate() override;

  engine::Handle<Snake> _snake;
  engine::Handle<engine::Camera> _gameCamera;
  engine::Text* _nameText = nullptr;
};

}  // namespace voravelle
