// A typewriter: the text on its object appears one character at a time, and may start over. A character is
// a whole Unicode code point, so a letter that takes several bytes never shows in part. Times are seconds of
// game time. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/text.h"

namespace vantorel::widgets {

class AnimatedTextWidget final : public engine::UiComponent {
 public:
  float timePerCharacter = 0.1f;
  float startDelay = 0;
  // How long the whole text stays, beyond one character's time, before a pass ends.
  float endDelay = 0;
  bool loop = true;
  bool startOnEnable = true;

  // Once a pass. Without `loop` the full text then stays.
  engine::Event<> OnAnimationFinished;

  // From an empty text, also while it runs.
  void StartAnimation();
  bool IsAnimating() const { return _animationStartTime >= 0; }
  // What was in the text component when the widget woke.
  const std::string& FullText() const { return _fullText; }

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void Show(int characters);

  engine::Text* _textMesh = nullptr;
  std::string _fullText;
  // Where each character ends, in bytes.
  std::vector<size_t> _characterEnds;
  int _currentCharacterIndex = -1;
  // Below 0 while stopped.
  double _animationStartTime = -1;
};

}  // namespace vantorel::widgets
