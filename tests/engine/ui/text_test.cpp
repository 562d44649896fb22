/*
 * Covers text from breaking lines to typing it, and a debug console that is built from the same
 * fields and buttons. The layout tests compare lines and mesh sizes, with widths measured from the
 * font rather than written down. The field tests send keys and read back the text, the change
 * events and the caret's effect. A field must have the focus before typing reaches it, so they tap
 * it first.
 */
#include "engine/core/strings.h"
#include "engine/ui/canvas_test.h"
#include "engine/ui/debug_console.h"
#include "engine/ui/system_services.h"

namespace vantorel::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using TextTest = CanvasTest;

// Rebuilds the lines as strings, with "~" for an ellipsis. The cast keeps one byte per letter, so
// it suits ASCII text only.
std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const TextLayout::Line& line : layout.Lines()) {
    std::string& text = lines.emplace_back();
    for (const TextLayout::Letter& letter : layout.LettersOf(line))
      text += static_cast<char>(letter.character);
    if (line.endsInEllipsis) text += "~";
  }
  return lines;
}

TEST_F(TextTest, LinesBreakAtSpacesAndOnlyThenInsideWords) {
  TextLayout layout;
  const float width = MeasureLine("ooo ooo") + 0.1f;
  layout.SetText("ooo ooo oo\n\no oooooooo\n", false);
  EXPECT_FALSE(layout.BreakLines(width));
  // The width holds six letters and a space. The long word does not follow the "o" but starts its
  // own line and is split after six letters. The blank line is kept, while the final line break
  // adds none.
  EXPECT_THAT(LinesOf(layout), ElementsAre("ooo ooo", "oo", "", "o", "oooooo", "oo"));

  layout.Truncate(width, 2);
  EXPECT_THAT(LinesOf(layout), ElementsAre("ooo ooo", "oo~"));
  EXPECT_EQ(Ellipsized("Bo", width), "Bo");
  // The space before the cut is dropped, so the ellipsis follows the word directly.
  EXPECT_EQ(Ellipsized("ooo ooooo", MeasureLine("ooo …") + 0.1f), "ooo…");
}

TEST_F(TextTest, AnyTextStaysInsideItsRectangle) {
  Text& label = ui::MakeText(canvas, "Label", ui::Sized({300, 100}), "");
  // The texts bring a word too wide for the line, far too many letters, too many lines, and
  // Cyrillic with a byte that is not valid UTF-8, each with and without wrapping.
  for (const bool wrap : {false, true}) {
    label.SetStyle({.size = 50, .outline = 0.1f, .wrap = wrap});
    for (const std::string& text :
         {std::string(14, 'W'), std::string(200, 'W'), std::string("a\nb\nc\nd\ne\nf"),
          std::string("Очень длинное имя игрока \xFF и ещё немного")}) {
      SCOPED_TRACE(text);
      label.SetText(text);
      const Rect bounds = label.GetMesh().Bounds();
      EXPECT_GT(bounds.Width(), 0);
      // A glyph's quad has a transparent margin.
      EXPECT_LE(bounds.Width(), 300 + 16);
      EXPECT_LE(bounds.Height(), 100 + 24);
    }
  }
}

TEST_F(TextTest, ATextShrinksBeforeItLosesLetters) {
  Text& label = ui::MakeText(canvas, "Label", ui::Sized({}), "Leaderboard");
  const auto letters = [&](float share) {
    label.GetRect().SetSize(label.PreferredSize() * Vector2{share, 1});
    // A letter is a quad of four vertices. At 65% of the preferred width all 11 letters are still
    // there, so the text must have shrunk; at 40% some are lost.
    return label.GetMesh().Vertices().size() / 4;
  };
  EXPECT_EQ(letters(0.65f), 11);
  EXPECT_LT(letters(0.4f), 9);
}

TEST_F(TextTest, MarkupColoursLettersButANameCannotBringItsOwn) {
  Text& label = ui::MakeText(canvas, "Label", ui::Fill(), "a<color=#FF000080>b</color>c", {.markup = true});
  const auto vertices = label.GetMesh().Vertices();
  ASSERT_EQ(vertices.size(), 12);
  // Vertex 4 begins the second letter and vertex 8 the third, so the tag colours only what it
  // encloses, alpha included.
  EXPECT_EQ(vertices[4].color, Color::Parse("#FF000080"));
  EXPECT_EQ(vertices[8].color, Color::White());

  // Each name holds all or part of a tag. After escaping it must appear letter for letter, with
  // only the outer tag taking effect.
  for (const std::string name : {"</color>", "<color=#00FF00>x", "a<", "<<"}) {
    label.SetText("<color=#DE4D4EFF>" + EscapeMarkup(name) + "</color>!");
    EXPECT_EQ(label.PlainText(), name + "!");
  }
  // A colour that cannot be read and an unfinished tag are no markup and stay in the text.
  EXPECT_EQ(StripMarkup("<color=red>1 < 2</color><color=#"), "<color=red>1 < 2</color><color=#");

  label.SetText("<color=#FF0000>");
  // The default style has markup off, so the 15 characters of the tag are drawn as letters.
  label.SetStyle({});
  EXPECT_EQ(label.GetMesh().Vertices().size(), 15 * 4);
}

class TextFieldTest : public CanvasTest {
 protected:
  TextField& field =
      ui::MakeTextField(canvas, "Name", ui::Sized({400, 80}), nullptr, "Your name", dialog::RowStyle);
};

TEST_F(TextFieldTest, EditsByCharacterAndKeepsToItsLimit) {
  std::vector<std::string> values;
  field.OnValueChanged.Add([&](const std::string& text) { values.push_back(text); });
  field.characterLimit = 6;
  Type("unfocused");
  EXPECT_THAT(ShownTexts(), ElementsAre("Your name"));

  Tap(field);
  Type("Жук");
  // Left and Backspace remove the middle letter, giving "Жк". Backspace at the start does nothing,
  // Delete gives "к", and V without the modifier does not paste.
  for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::V})
    PressKey(key);
  SystemServices::Current().SetClipboardText("a\nb\tcdefgh");
  // The line break and the tab are dropped. One of six places is taken, so five characters go in
  // before "к". The field is then full, and the "x" causes no change event.
  PressKey(Key::V, true);
  Type("x");
  EXPECT_THAT(values, ElementsAre("Жук", "Жк", "к", "abcdeк"));
  EXPECT_THAT(ShownTexts(), ElementsAre("abcdeк"));
}

// A sign for an unknown character would show in its place.
TEST_F(TextFieldTest, TakesOnlyWhatTheFontDrawsAndWhatFits) {
  field.fits = [](std::string_view text) { return CharacterCount(text) <= 5; };
  Tap(field);
  // The emoji and the Chinese character are left out, and the letters around them are kept.
  Type("a\U0001F600b\u4E2Dc");
  EXPECT_EQ(field.GetText(), "abc");
  PressKey(Key::Left);
  SystemServices::Current().SetClipboardText("xyz");
  PressKey(Key::V, true);
  // The paste goes in before "c" and stops at five characters, so "z" is dropped.
  EXPECT_EQ(field.GetText(), "abxyc");
  PressKey(Key::Backspace);
  EXPECT_EQ(field.GetText(), "abxc");
  // The check applies to what is added: deleting works even when no text would fit.
  field.fits = [](std::string_view) { return false; };
  PressKey(Key::Backspace);
  EXPECT_EQ(field.GetText(), "abc");
}

TEST_F(TextFieldTest, TheCaretStaysInViewAndGoesWhereItIsTapped) {
  Tap(field);
  // Forty letters are wider than the field, so the text has to scroll for the caret to show at
  // either end.
  Type(std::string(40, 'm'));
  for (const Key key : {Key::End, Key::Home}) {
    PressKey(key);
    EXPECT_TRUE(field.GetRect().ContainsScreenPoint(field.caret->ScreenCenter()));
  }
  field.SetText("abcd");
  // The boundary between "b" and "c" on the screen: the label's left edge plus the width of "ab"
  // at the field's text size.
  const Vector2 point{field.label->GetRect().ScreenBounds().min.x + MeasureLine("ab") * dialog::RowStyle.size,
                      540};
  PointerDown(point);
  PointerUp(point);
  Type("-");
  EXPECT_EQ(field.GetText(), "ab-cd");
}

TEST_F(TextFieldTest, TakesAllKeysUntilItLosesTheFocus) {
  auto& group = canvas.AddComponent<CanvasGroup>();
  // The last ending must stay last: each round shows the group again, but nothing makes an
  // inactive field active again.
  const std::function<void()> endings[] = {
      [&] { PressKey(Key::Enter); },  [&] { PressKey(Key::Escape); },           [&] { PointerDown({5, 5}); },
      [&] { group.SetShown(false); }, [&] { field.Object().SetActive(false); },
  };
  for (const auto& end : endings) {
    SCOPED_TRACE(&end - endings);
    group.SetShown(true);
    Tap(field);
    // While the field has the focus, the key must not reach the game's keyboard state; after each
    // ending it must.
    Send(KeyInput{Key::Space});
    EXPECT_FALSE(Keyboard::IsHeld(Key::Space));
    end();
    Step();
    Send(KeyInput{Key::Space});
    EXPECT_TRUE(Keyboard::IsHeld(Key::Space));
  }
}

using DebugConsoleTest = CanvasTest;

TEST_F(DebugConsoleTest, F1ShowsTheOptionsOverTheGame) {
  DebugConsole& console = DebugConsole::Instance();
  std::vector<bool> visibility;
  console.OnVisibilityChanged.Add([&](bool visible) { visibility.push_back(visible); });
  int runs = 0;
  int count = 5;
  auto game = console.AddOptions("Game", {DebugOption::Action("ShowPanel", [&] { ++runs; })});
  const auto other = console.AddOptions(
      "Notifications", {DebugOption::Int(
                           "Count", [&] { return count; }, [&](int value) { count = value; })});
  const auto more = console.AddOptions("Game", {DebugOption::Float(
                                                   "Hours", [] { return 1.5f; }, [](float) {})});
  AddButton(canvas, "Play");

  PressKey(Key::F1);
  SaveScreenshot("debug_console.png");
  EXPECT_FALSE(CanTap("Play"));
  // Both sets named "Game" stand under one heading, although another set was added between them.
  EXPECT_THAT(ShownTexts(), ElementsAre("Options", "Close", "Game", "ShowPanel", "Run", "Hours", "1.5",
                                        "Notifications", "Count", "5"));

  // The digit goes after the shown 5, making 52. With the "x" the text is no number, so Enter
  // leaves the value alone and the field shows 52 again.
  for (const char* typed : {"2", "x"}) {
    Tap("DebugConsole/Count");
    Type(typed);
    PressKey(Key::Enter);
    EXPECT_EQ(count, 52);
    EXPECT_EQ(TextOf("DebugConsole/Count"), "52");
  }

  Tap("DebugConsole/ShowPanel");
  // Giving up the handle disables the action at once, even with the console open: the second tap
  // runs nothing. At the next opening the row is gone.
  game.reset();
  Tap("DebugConsole/ShowPanel");
  EXPECT_EQ(runs, 1);

  Tap("DebugConsole/closeButton");
  EXPECT_TRUE(CanTap("Play"));
  PressKey(Key::F1);
  EXPECT_THAT(ShownTexts(), Not(Contains("ShowPanel")));
  PressKey(Key::F1);
  EXPECT_THAT(visibility, ElementsAre(true, false, true, false));
}

}  // namespace
}  // namespace vantorel::test
