/*
 * Waking cuts the full text into byte offsets, one per character end. Each update turns the
 * elapsed game time into the index of the last visible character, and the text component is
 * rewritten only when that index moves.
 */
#include "widgets/feedback/animated_text_widget.h"

#include "engine/core/time.h"

namespace vantorel::widgets {

using namespace engine;

namespace {

// In UTF-8, the second and later bytes of a character have 10 as their top bits.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

void AnimatedTextWidget::StartAnimation() {
  _animationStartTime = Time::GameTime();
  _currentCharacterIndex = -1;
  Show(0);
}

void AnimatedTextWidget::Awake() {
  _textMesh = Object().GetComponent<Text>();
  _fullText = _textMesh->GetText();
  for (size_t i = 1; i <= _fullText.size(); ++i) {
    if (i == _fullText.size() || !IsContinuationByte(_fullText[i])) _characterEnds.push_back(i);
  }
  Show(0);
}

void AnimatedTextWidget::OnEnable() {
  if (startOnEnable) StartAnimation();
}

void AnimatedTextWidget::Update() {
  if (_animationStartTime < 0) return;
  const double elapsed = Time::GameTime() - _animationStartTime;
  const int count = static_cast<int>(_characterEnds.size());
  int index = -1;
  // With 3 characters at 0.1 s each and no delays, the first shows at 0.1 s, the third at 0.3 s,
  // and the pass ends after 0.4 s.
  if (elapsed > startDelay + endDelay + timePerCharacter * (count + 1)) {
    index = count;
  } else if (elapsed >= startDelay) {
    // Without a time per character, all of the text shows at once.
    index = timePerCharacter > 0
                ? std::min(FloorToInt((elapsed - startDelay) / timePerCharacter) - 1, count - 1)
                : count - 1;
  }

  if (index < count) {
    if (std::exchange(_currentCharacterIndex, index) != index) Show(index + 1);
    return;
  }
  if (loop) {
    StartAnimation();
  } else {
    _currentCharacterIndex = -1;
    _animationStartTime = -1;
    Show(count);
  }
  // Raised after the state is settled, so a handler may call StartAnimation without its restart
  // being undone.
  OnAnimationFinished.Raise();
}

void AnimatedTextWidget::Show(int characters) {
  _textMesh->SetText(
      std::string_view(_fullText).substr(0, characters > 0 ? _characterEnds[characters - 1] : 0));
}

}  // namespace vantorel::widgets
