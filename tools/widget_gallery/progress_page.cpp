/*
 * Fills a page with progress widgets: two bars, a chest that is revealed, a row of stages and a
 * row of stars. The Make helpers build the images and wire them into the widgets' public fields,
 * while the Add functions place each group in its own cells. Apart from the bar that is set once,
 * each group is driven by a Repeat callback on its own object, which keeps its demonstration going
 * for as long as the gallery runs.
 */
#include "engine/render/sprites.h"
#include "widget_gallery/bars.h"
#include "widget_gallery/gallery_pages.h"
#include "widgets/progress/generic_progress_bar.h"
#include "widgets/progress/stage_progress_widget.h"
#include "widgets/progress/star_progress_widget.h"
#include "widgets/progress/unlock_progress_widget.h"

namespace vantorel::gallery {

using namespace engine;
using namespace widgets;

namespace {

constexpr TextStyle Percent{.size = 30, .outline = 0.12f, .outlineColor = Color::Rgb(0x241654)};

// Starts out empty; the callers hand it to a widget as its `progressText`.
Text& MakePercent(SceneObject& parent) { return ui::MakeText(parent, "Percent", ui::Fill(), "", Percent); }

// Makes the sample knob as well as the template's knobs, so both look alike. The icon has no
// sprite yet, since the icons are passed to the stage widget in Initialize.
StageProgressWidgetKnob& MakeKnob(SceneObject& parent) {
  Image& background = ui::MakeImage(parent, "Knob", ui::Sized({64, 64}), Sprites::Get("widgets/knob"));
  auto& knob = background.Object().AddComponent<StageProgressWidgetKnob>();
  knob.backgroundImage = &background;
  knob.iconImage = &ui::MakeIcon(background, "Icon", ui::Fill(14), nullptr);
  knob.checkImage = &ui::MakeImage(background, "Check", ui::At(align::BottomRight, {8, -8}, {34, 34}),
                                   Sprites::Get("widgets/check"));
  knob.standardBackgroundSprite = Sprites::Get("widgets/knob");
  knob.activeBackgroundSprite = Sprites::Get("widgets/knob_active");
  return knob;
}

// Track and fill share one border scale, so that their corners match at this small height.
StageProgressWidgetFillBar& MakeStageBar(SceneObject& parent) {
  Image& track = ui::MakeImage(parent, "Bar", ui::Sized({40, 26}), Sprites::Get("widgets/bar_track"));
  track.SetBorderScale(0.45f);
  auto& bar = track.Object().AddComponent<StageProgressWidgetFillBar>();
  bar.fillImage = &ui::MakeImage(track, "Fill", ui::Fill(3), Sprites::Get("widgets/bar_fill_green"));
  bar.fillImage->SetBorderScale(0.45f);
  return bar;
}

void AddBars(GalleryPage& page) {
  SlicedFilledImage& timed =
      MakeBar(page.root, page.Cell(0, 0, {260, 56}), "white", SlicedFilledImage::FillDirection::Right, 0.1f);
  auto& bar = timed.Object().AddComponent<GenericProgressBar>();
  bar.fillImage = &timed;
  // The text is attached to the fill's parent, as a sibling of the fill, so the bar must have a
  // parent here.
  bar.progressText = &MakePercent(*timed.Object().Parent());
  bar.useTimedFill = true;
  bar.timedFillSpeed = 0.5f;
  bar.useDynamicColoring = true;
  bar.startDynamicColor = Color::Rgb(0xf5434f);
  bar.endDynamicColor = Color::Rgb(0x45c431);
  Repeat(timed.Object(), 2.5f,
         [&bar, rise = true]() mutable { bar.SetFill((rise = !rise) ? 0.15f : 0.95f, false); });
  page.Caption(0, 0, "Timed fill, coloured by progress");

  // Nothing calls SetFill on this one; it stays at the 0.65 given to MakeBar.
  SlicedFilledImage& plain =
      MakeBar(page.root, page.Cell(1, 0, {260, 56}), "blue", SlicedFilledImage::FillDirection::Right, 0.65f);
  auto& instant = plain.Object().AddComponent<GenericProgressBar>();
  instant.fillImage = &plain;
  instant.progressText = &MakePercent(*plain.Object().Parent());
  page.Caption(1, 0, "Set at once");
}

// Here the chest icon is itself the fill image, drawn with the reveal material. The flag starts as
// false and is flipped first, so the opening call goes to 1 and the next, 5 seconds later, back to
// 0.
void AddUnlock(GalleryPage& page) {
  Image& chest = ui::MakeIcon(page.root, "Chest", page.Cell(2, 0, {150, 135}), Sprites::Get("widgets/chest"));
  chest.SetMaterial(UnlockProgressWidget::RevealMaterial());
  auto& unlock = chest.Object().AddComponent<UnlockProgressWidget>();
  unlock.fillImage = &chest;
  unlock.progressText =
      &ui::MakeText(chest, "Percent", ui::At(align::Bottom, {0, -6}, {150, 40}), "", Percent);
  unlock.useTimedFill = true;
  unlock.timedFillSpeed = 0.25f;
  // From the first frame on: the widget takes the progress that it finds when it wakes.
  Repeat(chest.Object(), 5,
         [&unlock, reveal = false]() mutable { unlock.SetFill((reveal = !reveal) ? 1 : 0, false); });
  page.Caption(2, 0, "Unlock progress");
}

// The widget gets one ready bar and knob as samples, and functions that make further ones under a
// given parent.
void AddStages(GalleryPage& page) {
  SceneObject& row = ui::MakeRect(page.root, "Stages", page.Cell(0, 1, {560, 80}, 2));
  auto& stages = row.AddComponent<StageProgressWidget>();
  stages.fillBarSample = &MakeStageBar(row);
  stages.fillBarTemplate = [](SceneObject& parent) -> StageProgressWidgetFillBar& {
    return MakeStageBar(parent);
  };
  stages.knobSample = &MakeKnob(row);
  stages.knobTemplate = [](SceneObject& parent) -> StageProgressWidgetKnob& { return MakeKnob(parent); };
  stages.knobDistance = 46;
  stages.fillBarSizeOffset = 16;
  // Static, so that the callback below can use it without a capture long after this function has
  // returned.
  static const std::vector<const Sprite*> icons{
      Sprites::Get("widgets/icon_gem"), Sprites::Get("widgets/icon_gem"), Sprites::Get("widgets/icon_gem"),
      Sprites::Get("widgets/icon_gem"), Sprites::Get("widgets/icon_flag")};
  // A cycle of six calls: call 0 starts the row over and passes the first stage, calls 1 to 4 pass
  // the other four, and call 5 does nothing, so the finished row stays in view. At 1.2 seconds a
  // call, that is 7.2 seconds. The number of passes must match the five icons.
  Repeat(row, 1.2f, [&stages, stage = 0]() mutable {
    if (stage == 0) stages.Initialize(icons, 0);
    if (stage < 5) stages.PlayStagePassAnimation({});
    stage = (stage + 1) % 6;
  });
  page.Caption(0, 1, "Stages, passed one by one", 2);
}

void AddStars(GalleryPage& page) {
  SceneObject& row = ui::MakeRect(page.root, "Stars", page.Cell(2, 1, {240, 80}));
  auto& stars = row.AddComponent<StarProgressWidget>();
  // The stars stand at x = -80, 0 and 80; at 76 wide they leave gaps of 4 and take up 236 of the
  // row's 240.
  for (int i = 0; i < 3; ++i) {
    Image& star =
        ui::MakeImage(row, "Star", ui::At(align::Center, {80.0f * static_cast<float>(i - 1), 0}, {76, 76}),
                      Sprites::Get("widgets/star_empty"));
    Image& fill = ui::MakeImage(star, "Fill", ui::Fill(), Sprites::Get("widgets/star_full"));
    fill.SetFillMethod(FillMethod::Up);
    // Pairs the rectangle of the empty star with the full image on top; the fill is a child, so it
    // moves and scales along with its star.
    stars.starItems.push_back({&star.GetRect(), &fill});
  }
  stars.useStartAnimation = true;
  stars.useFillAnimation = true;
  stars.fillAnimItemDuration = 0.4f;
  Repeat(row, 4, [&stars] {
    // Clears the result of the previous round before the animation is played again.
    stars.Reset();
    stars.Play(2);
  });
  page.Caption(2, 1, "Stars: two of three");
}

}  // namespace

void AddProgressPage(GalleryPage& page) {
  AddBars(page);
  AddUnlock(page);
  AddStages(page);
  AddStars(page);
}

}  // namespace vantorel::gallery
