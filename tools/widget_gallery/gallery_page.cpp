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
    _next = Time::GameTime() + _seconds;
    _action();
  }

  float _seconds;
  std::function<void()> _action;
  double _next = 0;
};

constexpr float Margin = 16;
constexpr float CaptionHeight = 34;

Rect CellRect(const GalleryPage& page, int column, int row, int span, int rowSpan) {
  const Vector2 body{GalleryPage::Size.x - 2 * Margin,
                     GalleryPage::Size.y - GalleryPage::TitleHeight - Margin};
  const Vector2 cell = body / Vector2(page.columns, page.rows);
  const Vector2 min{Margin + cell.x * static_cast<float>(column),
                    Margin + cell.y * static_cast<float>(page.rows - row - rowSpan)};
  return Rect::FromSize(min, {cell.x * static_cast<float>(span), cell.y * static_cast<float>(rowSpan)});
}

}  // namespace

ui::Place GalleryPage::Cell(int column, int row, Vector2 size, int span, int rowSpan) const {
  const Rect cell = CellRect(*this, column, row, span, rowSpan);
  // Above the caption.
  const Vector2 center = cell.Center() + Vector2{0, CaptionHeight / 2} - Size / 2.0f;
  return ui::At(align::Center, center, size);
}

Text& GalleryPage::Caption(int column, int row, std::string_view text, int span, int rowSpan) const {
  const Rect cell = CellRect(*this, column, row, span, rowSpan);
  const Vector2 center{cell.Center().x - Size.x / 2, cell.min.y + CaptionHeight / 2 - Size.y / 2};
  return ui::MakeText(root, "Caption", ui::At(align::Center, center, {cell.Width(), CaptionHeight}), text,
                      {.size = 22, .color = Color::Rgb(0x241654)});
}

void Repeat(SceneObject& owner, float seconds, std::function<void()> action) {
  owner.AddComponent<Repeater>(seconds, std::move(action));
}

}  // namespace vantorel::gallery
