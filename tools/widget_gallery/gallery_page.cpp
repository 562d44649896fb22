/*
 * Lays out gallery pages in two ways and keeps their animations going. Grid cells are computed in
 * page units from the lower-left corner and then turned into offsets from the page's centre, where
 * the builders anchor them. Cards go instead on a shared stage, made by the first card on a page
 * and scaled so that 1920 x 1080 coordinates fit below the title. Repeated actions are components
 * on the owner's object, so they follow game time and end with that object.
 */
#include "widget_gallery/gallery_page.h"

#include "engine/core/time.h"

namespace vantorel::gallery {

using namespace engine;

namespace {

class Repeater final : public Component {
 public:
  Repeater(float seconds, std::function<void()> action) : _seconds(seconds), _action(std::move(action)) {}

 private:
  void Update() override {
    if (Time::GameTime() < _next) return;
    // The next run is counted from now, not from the missed due time, so a long frame delays the
    // series but never causes a burst of catch-up calls. `_next` starts at 0, so the first update
    // acts at once, and an interval of 0 acts on each update.
    _next = Time::GameTime() + _seconds;
    _action();
  }

  float _seconds;
  std::function<void()> _action;
  double _next = 0;
};

constexpr float Margin = 16;
// The page's art ends in a lip, a rim and a shadow 26 units high, which a caption must stay above.
constexpr float BottomMargin = 30;
constexpr float CaptionHeight = 34;

// Rows count from the top while y grows upward, hence the subtraction. With 3 columns and 2 rows a
// cell is about 309 x 223: row 0 starts at y = 30 + 223 = 253 and row 1 at 30, while row 0 with a
// `rowSpan` of 2 starts at 30 and is 446 high. Both counts must be above zero, and a span must
// stay inside the grid, as neither is checked.
Rect CellRect(const GalleryPage& page, int column, int row, int span, int rowSpan) {
  const Vector2 body{GalleryPage::Size.x - 2 * Margin,
                     GalleryPage::Size.y - GalleryPage::TitleHeight - BottomMargin};
  const Vector2 cell = body / Vector2(page.columns, page.rows);
  const Vector2 min{Margin + cell.x * static_cast<float>(column),
                    BottomMargin + cell.y * static_cast<float>(page.rows - row - rowSpan)};
  return Rect::FromSize(min, {cell.x * static_cast<float>(span), cell.y * static_cast<float>(rowSpan)});
}

}  // namespace

ui::Place GalleryPage::Cell(int column, int row, Vector2 size, int span, int rowSpan) const {
  // In the default grid the centre of cell (0, 0) is about (171, 364.5). Raising it by 17 and
  // subtracting half the page gives about (-309, 111.5). `size` is used as given, even if it is
  // larger than the cell.
  const Rect cell = CellRect(*this, column, row, span, rowSpan);
  // Above the caption.
  const Vector2 center = cell.Center() + Vector2{0, CaptionHeight / 2} - Size / 2.0f;
  return ui::At(align::Center, center, size);
}

Text& GalleryPage::Caption(int column, int row, std::string_view text, int span, int rowSpan) const {
  const Rect cell = CellRect(*this, column, row, span, rowSpan);
  // The strip sits on the cell's lower edge: for row 1 of the default grid, 30 + 17 - 270 = -223.
  const Vector2 center{cell.Center().x - Size.x / 2, cell.min.y + CaptionHeight / 2 - Size.y / 2};
  return ui::MakeText(root, "Caption", ui::At(align::Center, center, {cell.Width(), CaptionHeight}), text,
                      {.size = 22, .color = Color::Rgb(0x241654)});
}

void Repeat(SceneObject& owner, float seconds, std::function<void()> action) {
  owner.AddComponent<Repeater>(seconds, std::move(action));
}

SceneObject& AddCell(GalleryPage& page, std::string name, Vector2 center, Vector2 size,
                     std::string_view caption) {
  constexpr Vector2 Reference{1920, 1080};
  // The stage is found by name, so nothing else under the root may be called "Stage".
  SceneObject* stage = page.root.Find("Stage");
  if (!stage) {
    const Vector2 body{GalleryPage::Size.x, GalleryPage::Size.y - GalleryPage::TitleHeight};
    // Centred on the page below its title; it turns about its centre.
    stage = &ui::MakeRect(page.root, "Stage",
                          ui::At(align::Center, {0, -GalleryPage::TitleHeight / 2}, Reference));
    // The smaller ratio wins so that both sides fit: 960 / 1920 = 0.5 but 476 / 1080 is about
    // 0.44, so the height decides.
    stage->GetTransform().SetLocalScale(std::min(body.x / Reference.x, body.y / Reference.y));
  }
  Image& card = ui::MakeImage(*stage, name, ui::At(align::Center, center, size), Art("ui/panel_inset"));
  // In the ink of the page's own captions: white lettering is lost on the page's light ground.
  ui::MakeText(card, "Caption", ui::At(align::Bottom, {0, -56}, {size.x + 40, 48}), caption,
               {.size = 34, .color = Color::Rgb(0x241654)});
  // The caption hangs on the card, beside this object, so clipping or fading the content leaves it
  // alone.
  return ui::MakeRect(card, "Content");
}

TextStyle Lettering(float size) {
  return {.size = size, .outline = 0.1f, .outlineColor = Color::Rgb(0x241654)};
}

const Sprite* Art(std::string_view name, const Palette& palette) { return Sprites::Get(name, palette); }

}  // namespace vantorel::gallery
