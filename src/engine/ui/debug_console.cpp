/*
 * Builds a page of rows from registered options, and discards it when it closes. The console holds
 * sections only weakly: AddOptions gives the owning reference to its caller, and a section that
 * has lapsed is skipped by BuildPage and erased at the next registration. F1 and the Close button
 * both go through SetVisible, which makes or destroys the page and then tells the listeners. A row
 * reads its value when it is built and after an edit, so a change made elsewhere does not show in
 * between.
 */
#include "engine/ui/debug_console.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/scene/runtime.h"
#include "engine/ui/dialog.h"

namespace vantorel::engine {
namespace {

constexpr float Margin = 48;
constexpr float HeaderHeight = 140;
constexpr float RowHeight = 88;

// Wraps a number as a text option: `get` is formatted, and `parse` reads the typed text back. When
// `parse` gives nothing, `set` is not called.
template <class T>
DebugOption NumberOption(std::string name, std::function<T()> get, std::function<void(T)> set,
                         std::optional<T> (*parse)(std::string_view)) {
  return DebugOption::String(
      std::move(name), [get = std::move(get)] { return fmt::format("{}", get()); },
      [set = std::move(set), parse](const std::string& text) {
        if (const std::optional<T> value = parse(text)) set(*value);
      });
}

// The handlers hold the option weakly: its owner may go while the page is open.
void AddRow(SceneObject& list, const std::shared_ptr<const DebugOption>& option) {
  const std::weak_ptr weak = option;
  const std::string name = "DebugConsole/" + option->name;
  Image& row = ui::MakeImage(list, "Row", ui::Sized({0, RowHeight}), dialog::RoundedSprite(), dialog::Shade);
  row.SetBorderScale(0.65f);
  ui::MakeText(row, "Name", ui::Fill(28, 0, 380, 0), option->name, dialog::RowStyle);

  // An action has no `get` or `set`, and calling an empty std::function throws, so this branch
  // must return before the field is made.
  if (option->run) {
    Button& button = dialog::MakeButton(row, name, ui::At(align::Right, {-10, 0}, {180, 68}), "Run");
    button.OnClick.Add([weak] {
      // The lock also keeps the option alive through the call, even if `run` drops its
      // registration.
      if (const auto live = weak.lock()) live->run();
    });
    return;
  }
  TextField& field = ui::MakeTextField(row, name, ui::At(align::Right, {-10, 0}, {340, 68}),
                                       dialog::RoundedSprite(), "", dialog::RowStyle);
  field.targetImage->SetBorderScale(0.45f);
  field.SetText(option->get());
  // Capturing the field by reference works because the handler sits in that field's own event.
  field.OnEndEdit.Add([weak, &field](const std::string& text) {
    const auto live = weak.lock();
    if (!live) return;
    live->set(text);
    // Read back, so the field shows what the option now holds: after "abc" is typed into an Int
    // option at 5, it shows 5 again.
    field.SetText(live->get());
  });
}

}  // namespace

DebugOption DebugOption::Action(std::string name, std::function<void()> run) {
  return {.name = std::move(name), .run = std::move(run)};
}

DebugOption DebugOption::String(std::string name, std::function<std::string()> get,
                                std::function<void(const std::string&)> set) {
  return {.name = std::move(name), .get = std::move(get), .set = std::move(set)};
}

DebugOption DebugOption::Int(std::string name, std::function<int()> get, std::function<void(int)> set) {
  return NumberOption(std::move(name), std::move(get), std::move(set), ParseInt);
}

DebugOption DebugOption::Float(std::string name, std::function<float()> get, std::function<void(float)> set) {
  return NumberOption(std::move(name), std::move(get), std::move(set), ParseFloat);
}

DebugConsole& DebugConsole::Instance() { return Runtime::Current().Game().Service<DebugConsole>(); }

DebugConsole::Registration DebugConsole::AddOptions(std::string category, std::vector<DebugOption> options) {
  // Needed before the search below, which uses the result of lock() without testing it for null.
  std::erase_if(_sections, [](const auto& section) { return section.expired(); });
  // Searches from the back for the category's last section; base() of that iterator is the place
  // just after it. With sections A and B, another A goes between them, while a new category goes
  // to the end.
  const auto last = std::find_if(_sections.rbegin(), _sections.rend(),
                                 [&](const auto& section) { return section.lock()->category == category; });
  // Made only after the search, since `category` is moved from here.
  auto section = std::make_shared<const Section>(Section{std::move(category), std::move(options)});
  _sections.insert(last == _sections.rend() ? _sections.end() : last.base(), section);
  return section;
}

void DebugConsole::SetVisible(bool visible) {
  // Also keeps the branches below sound: a page is never built over another, and the closing one
  // always has a page to take.
  if (visible == IsVisible()) return;
  if (visible) {
    // Afresh each time, so that it shows the options and values of the moment.
    _scene.Assemble([this] { BuildPage(); });
  } else {
    // The handle is emptied first, so IsVisible is already false for whatever runs while the page
    // is being deactivated.
    SceneObject& page = *std::exchange(_page, nullptr);
    page.SetActive(false);
    page.Destroy();
  }
  OnVisibilityChanged.Raise(visible);
}

void DebugConsole::Update() {
  if (Keyboard::WasPressed(Key::F1)) SetVisible(!IsVisible());
}

void DebugConsole::BuildPage() {
  SceneObject& page = ui::MakeCanvas(_scene.Root(), "DebugConsole", SortingOrder);
  _page = page;
  dialog::MakeBackdrop(page);
  Image& panel = dialog::MakePanel(page, "Panel", ui::Sized({1180, 980}));
  ui::MakeText(panel, "Title", ui::TopStrip(HeaderHeight, 0, Margin), "Options",
               {.size = dialog::TitleStyle.size, .color = dialog::Ink, .alignment = align::Left});
  dialog::MakeButton(panel, "DebugConsole/closeButton", ui::At(align::TopRight, {-Margin, -32}, {200, 76}),
                     "Close", dialog::ButtonKind::Secondary)
      .OnClick.Add([this] { SetVisible(false); });

  const ui::Place listPlace = ui::Fill(Margin, Margin / 2, Margin, HeaderHeight - 16);
  SceneObject& list =
      ui::MakeScrollList(panel, "DebugConsole/list", listPlace, Axis::Vertical, 10).content->Object();
  // Rows and headings are made with a width of 0 and get their real one from this stretching.
  list.GetComponent<LayoutGroup>()->stretchChildren = true;

  // Optional, so that even a first category with an empty name differs from it and gets its
  // heading.
  std::optional<std::string> heading;
  for (const auto& weak : _sections) {
    const auto section = weak.lock();
    if (!section) continue;
    // One heading serves several sections of a category, because AddOptions keeps them next to
    // each other.
    if (std::exchange(heading, section->category) != section->category) {
      ui::MakeText(list, "Category", ui::Sized({0, 56}), section->category,
                   {.size = 30, .color = dialog::Accent, .alignment = align::BottomLeft});
    }
    // The shared pointer points at the option but shares ownership of its section, so the row's
    // weak pointer expires together with the section.
    for (const DebugOption& option : section->options) AddRow(list, {section, &option});
  }
}

}  // namespace vantorel::engine
