/*
 * Checks the progress widgets: a bar, an image revealed bit by bit, a row of stages and a row of
 * stars. The fixtures build the images and wire them to the widget within one assembly, and the
 * tests then set a progress, step at 60 frames a second and read the fill, the text, the scale or
 * the alpha. The frame counts stand right before and right at the end of each animation, so a
 * change to a duration or to the order of the phases shows up here. A shared counter records how
 * often a widget reported its end.
 */
#include <gmock/gmock.h>

#include "engine/ui/builders.h"
#include "support/ui/ui_test.h"
#include "widgets/progress/generic_progress_bar.h"
#include "widgets/progress/stage_progress_widget.h"
#include "widgets/progress/star_progress_widget.h"
#include "widgets/progress/unlock_progress_widget.h"

namespace vantorel::widgets {
namespace {

using namespace engine;

class ProgressTest : public test::UiTest {
 protected:
  SceneObject& canvas = ui::MakeCanvas(Game().Root(), "Canvas");
  Text& text = ui::MakeText(canvas, "Percent", ui::Sized({100, 40}), "");
  int finished = 0;
};

class ProgressBarTest : public ProgressTest {
 protected:
  // The fill is set on the image before the bar is added, because the bar takes its starting value
  // and its first text from the image.
  GenericProgressBar& AddBar(float startingFill, bool useTimedFill) {
    GenericProgressBar* bar = nullptr;
    Game().Assemble([&] {
      fill.SetFillAmount(startingFill);
      bar = &fill.Object().AddComponent<GenericProgressBar>();
      bar->fillImage = &fill;
      bar->progressText = &text;
      bar->useTimedFill = useTimedFill;
      bar->OnTimedFillFinished.Add([this] { ++finished; });
    });
    return *bar;
  }

  SlicedFilledImage& fill = ui::Make<SlicedFilledImage>(canvas, "Fill", ui::Sized({200, 40}));
};

TEST_F(ProgressBarTest, ATimedFillMovesAtItsSpeedAndReportsOnArrival) {
  GenericProgressBar& bar = AddBar(0.2f, true);
  EXPECT_EQ(text.GetText(), "20%");
  bar.SetFill(0.7f, false);
  // The bar fills at 1 a second: after 15 frames it is at 0.2 + 0.25 = 0.45, and the whole way of
  // 0.5 takes 30 frames.
  Step(15);
  EXPECT_NEAR(bar.FillAmount(), 0.45f, 1e-4);
  Step(14);
  EXPECT_LT(bar.FillAmount(), 0.7f);
  EXPECT_EQ(finished, 0);
  Step();
  // Compared exactly, as the last step must land on the target itself and not on a sum of small
  // steps.
  EXPECT_EQ(bar.FillAmount(), 0.7f);
  EXPECT_EQ(text.GetText(), "70%");
  EXPECT_EQ(finished, 1);

  // The bar is there already, so nothing moves and no second end is reported.
  bar.SetFill(0.7f, false);
  Wait(1);
  EXPECT_EQ(finished, 1);

  // A new value redirects it; an instant one stays where it is put.
  bar.SetFill(0, false);
  Step(6);
  EXPECT_NEAR(bar.FillAmount(), 0.6f, 1e-4);
  // An instant value also ends the timed fill towards 0; otherwise the bar would go on sinking,
  // and would report an end.
  bar.SetFill(0.9f, true);
  Wait(1);
  EXPECT_EQ(bar.FillAmount(), 0.9f);
  EXPECT_EQ(finished, 1);
}

TEST_F(ProgressBarTest, AnInstantFillIsClampedAndShownInWholePercents) {
  GenericProgressBar& bar = AddBar(0.5f, false);
  bar.useDynamicColoring = true;
  bar.startDynamicColor = Color{1, 0, 0, 0};
  bar.endDynamicColor = Color{0, 1, 0, 1};
  // Percents are cut, not rounded, so that 0.999 gives 99% and only a full bar shows 100%.
  const std::tuple<float, float, const char*> cases[] = {
      {1.5f, 1, "100%"}, {-1, 0, "0%"}, {0.999f, 0.999f, "99%"}, {0.25f, 0.25f, "25%"}};
  for (const auto& [set, shown, percent] : cases) {
    bar.SetFill(set, false);
    EXPECT_EQ(bar.FillAmount(), shown);
    EXPECT_EQ(text.GetText(), percent);
  }
  // The last case left the fill at 0.25, a quarter of the way between the two colours: red 1 -
  // 0.25, green 0.25, and alpha from 0 to 0.25.
  EXPECT_EQ(fill.GetColor(), (Color{0.75f, 0.25f, 0, 0.25f}));
  Step();
  EXPECT_EQ(finished, 0);
}

TEST_F(ProgressTest, UnlockProgressIsDrawnByItsOwnMaterial) {
  const Sprite item("item", {.size = {100, 100}}, {});
  Image& image = ui::MakeImage(canvas, "Item", ui::Sized({100, 100}), &item);
  const std::shared_ptr<Material> shared = UnlockProgressWidget::RevealMaterial();
  image.SetMaterial(shared);
  UnlockProgressWidget* widget = nullptr;
  Game().Assemble([&] {
    widget = &image.Object().AddComponent<UnlockProgressWidget>();
    widget->fillImage = &image;
    widget->progressText = &text;
    widget->useTimedFill = true;
    widget->OnTimedFillFinished.Add([this] { ++finished; });
  });
  EXPECT_EQ(text.GetText(), "0%");
  ASSERT_NE(widget->FillImageMaterial(), shared);
  EXPECT_EQ(image.GetMaterial(), widget->FillImageMaterial());
  EXPECT_EQ(widget->FillImageMaterial()->GetColor("_SpriteRect"), (Color{0, 0, 1, 1}));

  widget->SetFill(0.25f, true);
  EXPECT_EQ(widget->FillAmount(), 0.25f);
  // The progress goes into the widget's own copy. Written to the shared material, it would show on
  // each image that uses it.
  EXPECT_EQ(shared->GetFloat("_Progress"), 0);
  EXPECT_EQ(text.GetText(), "25%");
  // Above the line the item is a dark silhouette; below, as it is.
  int dark = 0, lit = 0;
  for (const Vertex& vertex : image.GetMesh().Vertices()) {
    // The image reaches from -50 to 50, so a quarter puts the line at -50 + 25 = -25. Vertices on
    // the line belong to both parts and may have either colour, so they are left out.
    if (std::abs(vertex.position.y + 25) < 1e-3f) continue;
    (vertex.color == Color::White() ? lit : dark) += 1;
    EXPECT_EQ(vertex.color == Color::White(), vertex.position.y < -25) << vertex.position.y;
  }
  // Makes sure that both parts were seen, since the loop above would also pass on a mesh without
  // vertices.
  EXPECT_GT(dark, 0);
  EXPECT_GT(lit, 0);

  widget->SetFill(0.5f, false);
  Wait(0.25);
  EXPECT_EQ(widget->FillAmount(), 0.5f);
  EXPECT_EQ(finished, 1);
}

class StageProgressTest : public ProgressTest {
 protected:
  StageProgressWidgetKnob& BuildKnob(SceneObject& parent) {
    Image& background = ui::MakeImage(parent, "Knob", ui::Sized({80, 80}), nullptr);
    auto& knob = background.Object().AddComponent<StageProgressWidgetKnob>();
    knob.backgroundImage = &background;
    knob.iconImage = &ui::MakeImage(background, "Icon", ui::Fill(10), nullptr);
    knob.checkImage = &ui::MakeImage(background, "Check", ui::Fill(10), nullptr);
    knob.standardBackgroundSprite = &standard;
    knob.activeBackgroundSprite = &active;
    return knob;
  }
  static StageProgressWidgetFillBar& BuildBar(SceneObject& parent) {
    SceneObject& object = ui::MakeRect(parent, "Bar", ui::Sized({50, 20}));
    auto& bar = object.AddComponent<StageProgressWidgetFillBar>();
    bar.fillImage = &ui::MakeImage(object, "Fill", ui::Fill(), nullptr);
    return bar;
  }

  StageProgressWidget& AddRow() {
    StageProgressWidget* widget = nullptr;
    Game().Assemble([&] {
      widget = &row.AddComponent<StageProgressWidget>();
      widget->fillBarSample = &BuildBar(row);
      // The return type has to be spelled out as a reference; a lambda that deduces it would
      // return a copy of the bar instead of the one in the scene.
      widget->fillBarTemplate = [](SceneObject& parent) -> StageProgressWidgetFillBar& {
        return BuildBar(parent);
      };
      widget->knobSample = &BuildKnob(row);
      widget->knobTemplate = [this](SceneObject& parent) -> StageProgressWidgetKnob& {
        return BuildKnob(parent);
      };
    });
    return *widget;
  }

  std::vector<StageProgressWidgetKnob*> Knobs() const {
    // Also finds the hidden knobs, so the tests can tell a hidden item from one that was never
    // made.
    return row.GetComponentsInChildren<StageProgressWidgetKnob>(true);
  }
  std::vector<StageProgressWidgetFillBar*> Bars() const {
    return row.GetComponentsInChildren<StageProgressWidgetFillBar>(true);
  }
  static bool IsChecked(const StageProgressWidgetKnob* knob) { return knob->checkImage->Object().IsActive(); }

  const Sprite standard{"standard", {.size = {10, 10}}, {}};
  const Sprite active{"active", {.size = {10, 10}}, {}};
  SceneObject& row = ui::MakeRect(canvas, "Row", ui::Sized({800, 100}));
};

TEST_F(StageProgressTest, LaysOutARowCentredOnItsParent) {
  StageProgressWidget& widget = AddRow();
  widget.Initialize(4, 1);
  EXPECT_EQ(widget.TotalItemCount(), 4);
  const std::vector<StageProgressWidgetKnob*> knobs = Knobs();
  const std::vector<StageProgressWidgetFillBar*> bars = Bars();
  ASSERT_EQ(knobs.size(), 4u);
  ASSERT_EQ(bars.size(), 3u);
  // The bars are drawn behind the knobs, the sample's copies before it.
  EXPECT_EQ(row.Children().front(), &bars[0]->Object());
  EXPECT_EQ(row.Children().back(), &knobs[3]->Object());

  std::vector<float> knobX, barX;
  for (auto* knob : knobs) knobX.push_back(knob->GetRect().AnchoredPosition().x);
  // The order in the tree is the order of drawing and not the one from left to right, hence the
  // sort.
  std::ranges::sort(knobX);
  EXPECT_THAT(knobX, testing::ElementsAre(-270, -90, 90, 270));
  for (auto* bar : bars) {
    barX.push_back(bar->GetRect().AnchoredPosition().x);
    // Knobs are 180 apart and 80 wide, which leaves a gap of 100. A bar of 110 reaches 5 units
    // under the knob on each side, so no gap shows.
    EXPECT_EQ(bar->GetRect().Size(), Vector2(110, 20));
  }
  std::ranges::sort(barX);
  EXPECT_THAT(barX, testing::ElementsAre(-180, 0, 180));

  EXPECT_EQ(widget.ActiveItemKnob()->backgroundImage->GetSprite(), &active);
  EXPECT_EQ(widget.ActiveItemKnob()->GetRect().AnchoredPosition().x, -90);
  EXPECT_EQ(widget.ActiveItemFillBar()->GetRect().AnchoredPosition().x, 0);
  // The bar after the active knob is still empty. The one before it is full and the knob before it
  // is checked, which gives the two counts of 1 below.
  EXPECT_EQ(widget.ActiveItemFillBar()->fillImage->FillAmount(), 0);
  int checked = 0, full = 0;
  for (auto* knob : knobs) checked += IsChecked(knob);
  for (auto* bar : bars) full += bar->fillImage->FillAmount() == 1;
  EXPECT_EQ(checked, 1);
  EXPECT_EQ(full, 1);

  // Fewer items hide the rest; more make further copies.
  widget.Initialize(2, 0);
  int shownKnobs = 0, shownBars = 0;
  for (auto* knob : Knobs()) shownKnobs += knob->Object().IsActive();
  for (auto* bar : Bars()) shownBars += bar->Object().IsActive();
  EXPECT_EQ(shownKnobs, 2);
  EXPECT_EQ(shownBars, 1);
  EXPECT_EQ(widget.ActiveItemKnob()->GetRect().AnchoredPosition().x, -90);
  widget.Initialize(5, 9);
  // An index beyond the end is cut to the item count, which stands for a row with all stages
  // passed and so without an active knob.
  EXPECT_EQ(widget.ActiveItemIndex(), 5);
  EXPECT_EQ(widget.ActiveItemKnob(), nullptr);
  EXPECT_EQ(Knobs().size(), 5u);

  log.Clear();
  widget.Initialize(0, 0);
  // A typed list picks the overload that takes icons; both overloads must refuse an empty row and
  // keep the five items from before.
  const std::vector<const Sprite*> noIcons;
  widget.Initialize(noIcons, 0);
  EXPECT_EQ(log.Count("Item count must be at least 1! Canceling Stage Progress Widget initialization."), 2);
  EXPECT_EQ(widget.TotalItemCount(), 5);
  log.Clear();
}

TEST_F(StageProgressTest, APassStampsTheCheckFillsTheBarAndMovesOn) {
  StageProgressWidget& widget = AddRow();
  const std::vector<const Sprite*> icons{&standard, nullptr, &active, &standard};
  widget.Initialize(icons, 1);
  EXPECT_EQ(Knobs()[0]->iconImage->GetSprite(), &standard);
  // Both are fetched before the animation, because the widget's active item moves on at its end
  // and these must still name the passed stage.
  StageProgressWidgetKnob* knob = widget.ActiveItemKnob();
  StageProgressWidgetFillBar* bar = widget.ActiveItemFillBar();
  // The item at index 1 has no icon, so its icon image is hidden rather than drawn as an empty
  // square.
  EXPECT_FALSE(knob->iconImage->Object().IsActive());
  EXPECT_EQ(widget.ActiveItemFillBar(), bar);

  int calls = 0;
  widget.PlayStagePassAnimation([&] { ++calls; });
  EXPECT_TRUE(IsChecked(knob));
  EXPECT_EQ(knob->checkImage->GetTransform().LocalScale(), Vector2(3));
  EXPECT_EQ(knob->checkImage->Alpha(), 0);
  // The stamp takes 18 frames, in which the check shrinks from 3 to 1 and its alpha rises from 0
  // to 1. Half-way it is at 2 and 0.5.
  Step(9);
  EXPECT_NEAR(knob->checkImage->GetTransform().LocalScale().x, 2, 1e-3);
  EXPECT_NEAR(knob->checkImage->Alpha(), 0.5f, 1e-3);
  log.Clear();
  // A second call is refused while the first one runs. Its callback is dropped and not queued:
  // calls would otherwise end at 101 and not at 1.
  widget.PlayStagePassAnimation([&] { calls += 100; });
  EXPECT_TRUE(log.Contains(
      "Stage pass animation is working already. Can't start new one without finishing previous."));
  log.Clear();
  Step(9);
  EXPECT_EQ(knob->checkImage->GetTransform().LocalScale(), Vector2(1));
  EXPECT_EQ(knob->checkImage->Alpha(), 1);
  EXPECT_EQ(bar->fillImage->FillAmount(), 0);
  // The bar starts to fill only after the stamp and takes 30 frames. The index changes and the
  // callback runs when it is full, 48 frames after the start.
  Step(15);
  EXPECT_NEAR(bar->fillImage->FillAmount(), 0.5f, 1e-3);
  EXPECT_EQ(widget.ActiveItemIndex(), 1);
  Step(15);
  EXPECT_EQ(bar->fillImage->FillAmount(), 1);
  EXPECT_EQ(widget.ActiveItemIndex(), 2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(widget.ActiveItemKnob()->backgroundImage->GetSprite(), &active);
  EXPECT_FALSE(IsChecked(widget.ActiveItemKnob()));
  // A passed knob keeps its background.
  EXPECT_EQ(knob->backgroundImage->GetSprite(), &active);
  Wait(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(StageProgressTest, TheLastStagePassesWithoutABar) {
  StageProgressWidget& widget = AddRow();
  widget.Initialize(1, 0);
  EXPECT_EQ(widget.ActiveItemFillBar(), nullptr);
  int calls = 0;
  widget.PlayStagePassAnimation([&] { ++calls; });
  // Without a bar the pass ends with the stamp, in frame 18. The index stays on the last item,
  // which keeps its check.
  Step(17);
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(widget.ActiveItemIndex(), 0);
  EXPECT_TRUE(IsChecked(widget.ActiveItemKnob()));

  // With every stage passed there is nothing to stamp.
  widget.Initialize(1, 1);
  // The callback still runs, and at once, so that a caller waiting for it is not left hanging.
  widget.PlayStagePassAnimation([&] { ++calls; });
  EXPECT_EQ(calls, 2);
}

class StarProgressTest : public ProgressTest {
 protected:
  StarProgressWidget& AddStars(bool start, bool fill) {
    StarProgressWidget* widget = nullptr;
    Game().Assemble([&] {
      SceneObject& row = ui::MakeRect(canvas, "Stars", ui::Sized({300, 100}));
      widget = &row.AddComponent<StarProgressWidget>();
      for (int i = 0; i < 3; ++i) {
        SceneObject& star = ui::MakeRect(row, "Star", ui::At(align::Center, {100.0f * (i - 1), 0}, {80, 80}));
        // An entry names only the transform and the fill image. The canvas group that AlphaOf
        // reads has to be supplied by the widget when it is enabled.
        widget->starItems.push_back(
            {&RectTransform::Of(star), &ui::MakeImage(star, "Fill", ui::Fill(), nullptr)});
      }
      widget->useStartAnimation = start;
      widget->useFillAnimation = fill;
      widget->OnPlayFinished.Add([this] { ++finished; });
    });
    return *widget;
  }
  static float FillOf(const StarProgressWidget& widget, size_t i) {
    return widget.starItems[i].fillImage->FillAmount();
  }
  static float AlphaOf(const StarProgressWidget& widget, size_t i) {
    return widget.starItems[i].canvasGroup->alpha;
  }
};

TEST_F(StarProgressTest, StarsPopInOneByOneAndThenFill) {
  StarProgressWidget& widget = AddStars(true, true);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(AlphaOf(widget, i), 0);
  widget.Play(2);
  const RectTransform& last = *widget.starItems[2].parentTransform;
  // The last star takes its starting pose as soon as Play is called, though its own turn comes
  // later and it is still invisible.
  EXPECT_EQ(last.LocalScale(), Vector2(2));
  EXPECT_EQ(last.LocalRotation(), 60);
  // The stars overlap: after 0.2 s the first is more than half visible, the second has begun and
  // the third has not. All three are done after 36 frames.
  Step(12);
  EXPECT_GT(AlphaOf(widget, 0), 0.5f);
  EXPECT_GT(AlphaOf(widget, 1), 0);
  EXPECT_EQ(AlphaOf(widget, 2), 0);
  Step(23);
  EXPECT_LT(AlphaOf(widget, 2), 1);
  EXPECT_GT(last.LocalRotation(), 0);
  Step();  // 0.6 s
  EXPECT_EQ(AlphaOf(widget, 2), 1);
  EXPECT_EQ(last.LocalScale(), Vector2(1));
  EXPECT_EQ(last.LocalRotation(), 0);
  EXPECT_EQ(FillOf(widget, 0), 0);

  // Filling starts only when the last star has arrived, and takes 45 frames a star, one after the
  // other: 0.6 + 0.75 = 1.35 s for the first and 2.1 s for the second.
  Step(44);
  EXPECT_LT(FillOf(widget, 0), 1);
  Step();  // 1.35 s
  EXPECT_EQ(FillOf(widget, 0), 1);
  EXPECT_NEAR(FillOf(widget, 1), 0, 1e-4);
  Step(44);
  EXPECT_LT(FillOf(widget, 1), 1);
  EXPECT_EQ(finished, 0);
  Step();  // 2.1 s
  EXPECT_EQ(FillOf(widget, 1), 1);
  EXPECT_EQ(FillOf(widget, 2), 0);
  EXPECT_EQ(finished, 1);
  Wait(2);
  EXPECT_EQ(finished, 1);

  widget.Reset();
  EXPECT_EQ(FillOf(widget, 0), 0);
  EXPECT_EQ(AlphaOf(widget, 0), 0);
  // With no star to fill, the end is reported as soon as the 36 frames of the entrance are over.
  widget.Play(0);
  Step(35);
  EXPECT_EQ(finished, 1);
  Step();
  EXPECT_EQ(finished, 2);
}

TEST_F(StarProgressTest, WithoutAnimationsTheStarsFillAtOnce) {
  StarProgressWidget& widget = AddStars(false, false);
  EXPECT_EQ(AlphaOf(widget, 0), 1);
  // More stars than there are fill the whole row, and without animations the end is reported
  // within the call.
  widget.Play(5);
  EXPECT_EQ(finished, 1);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(FillOf(widget, i), 1);
  widget.Play(1);
  // A new Play also empties the stars beyond its count, which the call before had filled.
  EXPECT_EQ(FillOf(widget, 1), 0);

  // Only the fill: the first star's fill starts at once.
  widget.useFillAnimation = true;
  // The setting is read when Play is called, so it can change between two calls. The first star
  // was full and starts from 0 again.
  widget.Play(1);
  EXPECT_EQ(FillOf(widget, 0), 0);
  Wait(0.75);
  EXPECT_EQ(FillOf(widget, 0), 1);
  EXPECT_EQ(finished, 3);
}

}  // namespace
}  // namespace vantorel::widgets
