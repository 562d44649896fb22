/*
 * Checks where rectangles end up on the screen when anchors, screen size, layout groups and
 * scrolling act on them. Expected boxes are written as left, bottom, right, top in pixels, which
 * equal layout units until a test changes the screen. The list tests share a scroll view whose
 * content is 600 units longer than the view, so its position runs from 0 to 600, counted negative
 * when horizontal.
 */
#include "engine/ui/canvas_test.h"

namespace vantorel::test {
namespace {

using namespace engine;

class LayoutTest : public CanvasTest {
 protected:
  static Rect BoxOf(Target target) { return RectTransform::Of(target.object).ScreenBounds(); }

  // Ten buttons of 100 units in a view of 400.
  ScrollView& AddList(Axis axis) {
    ScrollView& view = ui::MakeScrollList(canvas, "List", ui::Sized({400, 400}), axis);
    for (int i = 0; i < 10; ++i) AddButton(*view.content, "Item" + std::to_string(i), ui::Sized({100, 100}));
    Step();
    return view;
  }
};

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsWhenTheParentChanges) {
  SceneObject& panel = ui::MakeRect(canvas, "Panel", ui::At(align::BottomLeft, {100, 100}, {400, 300}));
  // The offset applies to the box's own top right corner: the panel ends at (500, 400), so the box
  // ends at (490, 380). The changed pivot does not move it.
  ui::MakeRect(panel, "Corner", ui::At(align::TopRight, {-10, -20}, {50, 40}).WithPivot(align::Center));
  // The inner margins are left, bottom, right, top, giving (101, 102) to (497, 396). The strip is
  // 30 high, 5 below that top and 10 in from the sides.
  ui::MakeRect(ui::MakeRect(panel, "Inner", ui::Fill(1, 2, 3, 4)), "Strip", ui::TopStrip(30, 5, 10));
  EXPECT_THAT(BoxOf("Corner"), IsBox(440, 340, 490, 380));
  EXPECT_THAT(BoxOf("Strip"), IsBox(111, 361, 487, 391));

  RectTransform::Of(panel).SetSize({600, 500});
  EXPECT_THAT(BoxOf("Corner"), IsBox(640, 540, 690, 580));
  EXPECT_THAT(BoxOf("Strip"), IsBox(111, 561, 687, 591));

  // The margins are kept rather than the place on the screen, so they now count from the canvas:
  // 1920 - 3 = 1917.
  panel.Find("Inner")->SetParent(canvas);
  EXPECT_THAT(BoxOf("Inner"), IsBox(1, 2, 1917, 1076));
}

TEST_F(LayoutTest, TheReferenceAreaFitsEveryScreenAndTheSafeAreaAvoidsTheNotch) {
  ui::MakeRect(canvas, "Reference", ui::Sized(Canvas::ReferenceSize));
  ui::Make<SafeAreaFitter>(canvas, "Safe");

  // The scale is the smaller of 960 / 1920 and 720 / 1080, here 0.5. The reference area becomes
  // 960 by 540, centred with 90 pixels to spare below and above.
  Screen::SetMetrics({.size = {960, 720}});
  Step();
  EXPECT_THAT(BoxOf(canvas), IsBox(0, 0, 960, 720));
  EXPECT_THAT(BoxOf("Reference"), IsBox(0, 90, 960, 630));

  Screen::SetMetrics({.size = {1260, 540}, .lowerInsets = {80, 10}, .upperInsets = {20, 0}});
  Step();
  EXPECT_THAT(BoxOf("Reference"), IsBox(150, 0, 1110, 540));
  EXPECT_THAT(BoxOf("Safe"), IsBox(80, 10, 1240, 540));
  // The safe area is in layout units, so at a scale of 0.5 the box of pixels above is doubled.
  EXPECT_THAT(Canvas::SafeArea(), IsBox(160, 20, 2480, 1080));
}

TEST_F(LayoutTest, AColumnGrowsWithItsActiveChildren) {
  LayoutGroup& column =
      ui::MakeLayout(canvas, "Column", ui::At(align::TopLeft, {}, {300, 0}), Axis::Vertical, 10);
  column.padding = {20, 5};
  column.stretchChildren = column.fitToChildren = true;
  for (const char* name : {"A", "Off", "Doomed", "Ignored", "B"})
    ui::MakeRect(column, name, ui::Sized({1, 50}));
  canvas.Find("Off")->SetActive(false);
  canvas.Find("Doomed")->Destroy();
  canvas.Find("Ignored")->AddComponent<LayoutItem>(LayoutItem::Sizing::Ignored);

  // No step comes between Destroy and Rebuild, so a destroyed child must stop counting at once.
  // Two children remain: 5 + 50 + 10 + 50 + 5 = 120 units, from 960 to 1080.
  column.Rebuild();
  EXPECT_THAT(BoxOf(column), IsBox(0, 960, 300, 1080));
  EXPECT_THAT(BoxOf("B"), IsBox(20, 965, 280, 1015));
  EXPECT_EQ(RectTransform::Of(*canvas.Find("B")).AnchoredPosition().y, -90);
}

TEST_F(LayoutTest, ARowStaysCentredAsItsLabelChanges) {
  LayoutGroup& row = ui::MakeLayout(canvas, "Row", ui::Sized({800, 100}), Axis::Horizontal, 10);
  ui::MakeRect(row, "Icon", ui::Sized({60, 60}));
  Text& price = ui::MakeText(row, "Price", ui::Sized({0, 60}), "5");
  price.Object().AddComponent<LayoutItem>(LayoutItem::Sizing::Preferred);
  price.SetText("12500");
  Step();

  // Icon and gap take 70, and the label takes its measured width at size 40. The row centres this
  // sum around x 960, so the longer price also moves the icon.
  const float half = (70 + MeasureLine("12500") * 40) / 2;
  EXPECT_THAT(BoxOf("Icon"), IsBox(960 - half, 510, 1020 - half, 570));
  EXPECT_THAT(BoxOf(price), IsBox(1030 - half, 510, 960 + half, 570));
}

TEST_F(LayoutTest, DraggingAListScrollsItAndClicksNothing) {
  ScrollView& view = AddList(Axis::Vertical);
  EXPECT_EQ(CheckTap(*canvas.Find("Item5")).Reason(), "is hidden");
  // Item5 begins 500 units down a view of 400, so the press lands below the view and must not
  // reach the button.
  PointerDown(CenterOf("Item5"));
  PointerUp(CenterOf("Item5"));

  Drag("Item3", {0, 250});
  Wait(1);
  EXPECT_NEAR(view.content->AnchoredPosition().y, 250, 1);
  EXPECT_THAT(clicks, testing::IsEmpty());

  // Six pixels are too few to count as a drag, so this is still a click.
  Drag("Item5", {0, 6});
  EXPECT_EQ(clicks["Item5"], 1);
}

TEST_F(LayoutTest, AFlickGlidesOnWhileTheGameStandsStillAndTheEndsSpringBack) {
  const ScrollView& view = AddList(Axis::Horizontal);
  const auto x = [&] { return view.content->AnchoredPosition().x; };
  Time::SetScale(0);

  // The list is at its start, so the drag pulls it past the end and it must come back to 0.
  Drag("List", {200, 0});
  EXPECT_GT(x(), 0);
  Wait(1);
  EXPECT_EQ(x(), 0);

  PointerDown({1100, 540});
  for (const float to : {1040, 980, 920}) PointerMove({to, 540});
  PointerUp({860, 540});
  Step(5);
  // The pointer moved 240 pixels; anything beyond that is the glide, which stops at 400 - 1000 =
  // -600.
  EXPECT_LT(x(), -300);
  Wait(3);
  EXPECT_EQ(x(), -600);
}

TEST_F(LayoutTest, TheWheelStopsAtTheEndsAndAShortListStaysAtTheTop) {
  const ScrollView& view = AddList(Axis::Vertical);
  // Each turn starts where the last one ended, so the order matters. A notch is 120 units: two
  // give 240, and large turns stop at 600 and at 0.
  for (const auto& [notches, y] : {std::pair{-2, 240}, {-50, 600}, {50, 0}, {-1, 120}}) {
    Send(WheelInput{CenterOf("List"), {0, notches}});
    EXPECT_EQ(view.content->AnchoredPosition().y, y);
  }
  // Two items of 100 remain in a view of 400, so the list no longer scrolls and must return to the
  // top.
  for (int i = 2; i < 10; ++i) view.content->Object().Children()[i]->Destroy();
  Wait(1);
  EXPECT_EQ(view.content->AnchoredPosition().y, 0);
}

}  // namespace
}  // namespace vantorel::test
