/*
 * Edits one line of text and keeps label, placeholder and caret in step with it. Typing, pasting,
 * deleting and SetText all go through Replace, which filters and limits the new characters, stores
 * the text, moves the caret and only then raises OnValueChanged. The router holds the focus, and
 * Present reads it from there, so the focus has to change before Present runs. Caret positions
 * count characters, not bytes.
 */
#include "engine/ui/text_field.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/render/font.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/system_services.h"
#include "engine/ui/text.h"

namespace vantorel::engine {
namespace {

constexpr double BlinkPeriod = 1;
constexpr char32_t DeleteCharacter = 0x7F;

std::string Printable(std::string_view text, size_t maxCount) {
  std::string kept;
  // Skipped characters do not count towards the limit.
  for (size_t count = 0; count < maxCount && !text.empty();) {
    const char32_t character = TakeCharacter(text);
    if (character < ' ' || character == DeleteCharacter || !Font::CanDraw(character)) continue;
    AppendCharacter(kept, character);
    ++count;
  }
  return kept;
}

}  // namespace

// A field that changed its size would move the letter that is being aimed at.
TextField::TextField() { looks.highlighted = looks.pressed = {Color::Rgb(0xF0F0F0)}; }

void TextField::SetText(std::string_view text) { Replace(0, CharacterCount(_text), text); }

bool TextField::HasFocus() const { return GetScene().Service<PointerRouter>().Focus() == this; }

void TextField::OnEnable() {
  Control::OnEnable();
  Present();
}

void TextField::OnDisable() {
  DropFocus();
  Control::OnDisable();
}

void TextField::LateUpdate() {
  Control::LateUpdate();
  if (State() == ControlState::Disabled) DropFocus();
  // Lit for the first half second of each period. MoveCaret restarts the period, so the caret
  // shows at once after each move or edit.
  const bool isLit = std::fmod(Time::UnscaledTime() - _blinkStart, BlinkPeriod) < BlinkPeriod / 2;
  // Only the graphic goes off and on, since activating an object allocates.
  caret->Object().GetComponent<Graphic>()->SetEnabled(isLit && HasFocus());
}

void TextField::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (!CanInteract()) return;
  const size_t count = CharacterCount(_text);
  // The first tap is for going on at the end; later ones place the caret.
  size_t index = count;
  if (HasFocus()) {
    // The label itself is scrolled, so a point in its space already accounts for the scroll. With
    // places at 0, 20 and 40, a tap at 25 is left of the middle, 30, of the last two and right of
    // 10, so the caret goes to place 1.
    const RectTransform& rect = label->GetRect();
    const float x = rect.InverseTransformPoint(event.position).x - rect.LocalRect().min.x;
    while (index > 0 && x < (OffsetOf(index - 1) + OffsetOf(index)) / 2) --index;
  }
  // The focus comes first, because MoveCaret calls Present, which draws the caret's scroll only
  // for a focused field.
  GetScene().Service<PointerRouter>().SetFocus(this);
  MoveCaret(index);
}

void TextField::OnKeyDown(const KeyInput& key) {
  const size_t count = CharacterCount(_text);
  // Held within the text, so that deleting at either end replaces an empty range, which changes
  // nothing and raises nothing.
  const size_t before = _caretIndex > 0 ? _caretIndex - 1 : 0;
  const size_t after = std::min(_caretIndex + 1, count);
  switch (key.key) {
    case Key::Left: return MoveCaret(before);
    case Key::Right: return MoveCaret(after);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(count);
    case Key::Backspace: return Replace(key.control ? 0 : before, _caretIndex, "");
    case Key::Delete: return Replace(_caretIndex, after, "");
    // Both keep the edited text; Escape does not bring back the earlier one.
    case Key::Enter:
    case Key::Escape: return DropFocus();
    case Key::V:
      if (key.control) OnTextInput(SystemServices::Current().ClipboardText());
      return;
    default: return;
  }
}

void TextField::OnFocusLost() {
  Present();
  // A copy, so that a handler that sets the text does not change the argument under the handlers
  // after it.
  OnEndEdit.Raise(std::string(_text));
}

// Needs from <= to <= the character count. With a limit of 10, replacing 2 of 9 characters keeps 7
// and leaves room for 3. The min stops the unsigned difference from wrapping when the kept text is
// already over the limit.
void TextField::Replace(size_t from, size_t to, std::string_view inserted) {
  const size_t kept = CharacterCount(_text) - (to - from);
  std::string added = Printable(inserted, characterLimit - std::min(kept, characterLimit));
  // Both views point into _text, so join must not run once _text has been assigned.
  const std::string_view before = FirstCharacters(_text, from);
  const std::string_view after = std::string_view(_text).substr(FirstCharacters(_text, to).size());
  const auto join = [&] { return std::string(before).append(added).append(after); };
  std::string text = join();
  // Gives up added characters from the end until the text fits. A deletion adds none and is
  // therefore not tested.
  for (size_t count = CharacterCount(added); count > 0 && fits && !fits(text); text = join()) {
    added.resize(FirstCharacters(added, --count).size());
  }
  if (text == _text) return;
  _text = text;
  MoveCaret(from + CharacterCount(added));
  OnValueChanged.Raise(text);
}

void TextField::MoveCaret(size_t index) {
  _caretIndex = index;
  _blinkStart = Time::UnscaledTime();
  Present();
}

void TextField::DropFocus() {
  if (HasFocus()) GetScene().Service<PointerRouter>().SetFocus(nullptr);
}

void TextField::Present() {
  const bool editing = HasFocus();
  TextStyle style = label->Style();
  // OffsetOf measures at the full font size, so the label must not shrink while it is edited.
  style.fit = !editing;
  label->SetStyle(style);
  label->SetText(_text);
  placeholder->SetEnabled(_text.empty() && !editing);

  float scroll = 0;
  if (editing) {
    const float margin = caret->Size().x;
    const float width = label->GetRect().Size().x - margin;
    const float offset = OffsetOf(_caretIndex);
    // No further than it takes to bring either end of the text to its edge, and the caret into view.
    const float toEnd = std::min(0.0f, width - OffsetOf(CharacterCount(_text)));
    const float toStart = std::max(0.0f, -OffsetOf(0));
    // Starts from the present scroll and moves it no more than needed. With a width of 200 after
    // the margin and left-aligned text of 300, a caret at the end turns a scroll of 0 into -100
    // and stands at 200.
    scroll = Clamp(Clamp(label->GetRect().AnchoredPosition().x, toEnd, toStart), -offset, width - offset);
    caret->SetAnchoredPosition({offset + scroll, 0});
  }
  label->GetRect().SetAnchoredPosition({scroll, 0});
}

// Repeats the sum by which Text::AddLetters places its pen, so the two must change together. For
// centred text wider than the label, the offset of place 0 is negative.
float TextField::OffsetOf(size_t index) const {
  const TextStyle style = label->Style();
  const float inset = style.outline * style.size;
  const float spare = label->GetRect().Size().x - 2 * inset - MeasureLine(_text) * style.size;
  return inset + spare * style.alignment.x + MeasureLine(FirstCharacters(_text, index)) * style.size;
}

}  // namespace vantorel::engine
