/*
 * Shows one sliced, filled image in several settings: each fill direction at a fixed amount, a
 * frame without its centre, and a large panel filled in part. Nothing is animated, so the page
 * looks the same at any time.
 */
#include "engine/render/sprites.h"
#include "widget_gallery/bars.h"
#include "widget_gallery/gallery_pages.h"

namespace vantorel::gallery {

using namespace engine;
using Direction = widgets::SlicedFilledImage::FillDirection;

void AddSlicedPage(GalleryPage& page) {
  const Vector2 wide{260, 56};
  const Vector2 tall{56, 150};
  MakeBar(page.root, page.Cell(0, 0, wide), "green", Direction::Right, 0.3f);
  page.Caption(0, 0, "Right, 30%");
  MakeBar(page.root, page.Cell(1, 0, wide), "yellow", Direction::Left, 0.6f);
  page.Caption(1, 0, "Left, 60%");
  // 6% of 260 is about 16 units, less than the end cap takes, which shows how the cap itself is
  // cut.
  MakeBar(page.root, page.Cell(2, 0, wide), "pink", Direction::Right, 0.06f);
  page.Caption(2, 0, "Right, 6%: the cap is cut");

  // Two bars share this cell: moved 45 each way, their centres are 90 apart, which leaves 34
  // between bars 56 wide.
  ui::Place left = page.Cell(0, 1, tall);
  ui::Place right = left;
  left.position.x -= 45;
  right.position.x += 45;
  MakeBar(page.root, left, "blue", Direction::Up, 0.7f);
  MakeBar(page.root, right, "green", Direction::Down, 0.4f);
  page.Caption(0, 1, "Up 70%, down 40%");

  auto& frame = ui::Make<widgets::SlicedFilledImage>(page.root, "Frame", page.Cell(1, 1, {220, 140}));
  frame.SetSprite(Sprites::Get("widgets/bar_fill_blue"));
  frame.SetFillCenter(false);
  page.Caption(1, 1, "Without its centre");

  auto& half = ui::Make<widgets::SlicedFilledImage>(page.root, "HalfFrame", page.Cell(2, 1, {220, 140}));
  half.SetSprite(Sprites::Get("widgets/page"));
  half.SetFillDirection(Direction::Up);
  half.SetFillAmount(0.55f);
  page.Caption(2, 1, "A panel filled up to 55%");
}

}  // namespace vantorel::gallery
