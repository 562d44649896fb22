// One line of text that the player edits. A tap gives it the focus, and with that all keys, until Enter,
// Escape or a press elsewhere. ui::MakeTextField builds its parts. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace vantorel::engine {

class Text;

class TextField final : public Control, public KeyHandler {
 public:
  TextField();

  const std::string& GetText() const { return _text; }
  // Leaves out control characters, characters that the font cannot draw, and what is beyond the limits.
  // A change raises OnValueChanged.
  void SetText(std::string_view text);
  bool HasFocus() const;

  Event<const std::string&> OnValueChanged;
  // When it loses the focus.
  Event<const std::string&> OnEndEdit;

  size_t characterLimit = 256;
  // When set, typing or pasting adds no more than leaves the text one for which this holds.
  std::function<bool(std::string_view text)> fits;
  // All three fill, or stand in, one clipped rectangle. The label is plain text on one line.
  Text* label = nullptr;
  Text* placeholder = nullptr;
  RectTransform* caret = nullptr;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnKeyDown(const KeyInput& key) override;
  void OnTextInput(std::string_view text) override { Replace(_caretIndex, _caretIndex, text); }
  void OnFocusLost() override;

  void Replace(size_t from, size_t to, std::string_view inserted);
  void MoveCaret(size_t index);
  void DropFocus();
  // Shows the text, scrolled so that the caret is in view.
  void Present();
  // The distance from the label's left edge to a place between two characters.
  float OffsetOf(size_t index) const;

  std::string _text;
  // In characters.
  size_t _caretIndex = 0;
  double _blinkStart = 0;
};

}  // namespace vantorel::engine
