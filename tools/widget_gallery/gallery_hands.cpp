// The six tutorial hands, each looping its gesture in a card.
#include "widget_gallery/gallery_page.h"
#include "widgets/tutorial/tutorial_drag_drop_widget.h"
#include "widgets/tutorial/tutorial_eight_widget.h"
#include "widgets/tutorial/tutorial_hold_widget.h"
#include "widgets/tutorial/tutorial_slider_widget.h"
#include "widgets/tutorial/tutorial_swipe_widget.h"
#include "widgets/tutorial/tutorial_tap_widget.h"

namespace vantorel::gallery {

using namespace engine;
using namespace widgets;

namespace {

// The same card size as on the feedback page, again with columns 580 apart, so neighbouring cards
// have 40 between them.
constexpr Vector2 CellSize{540, 300};
// The fingertip of the hand's art, from its lower-left corner.
constexpr Vector2 Fingertip{0.38f, 0.94f};

// The widget's origin lies `origin` from the cell's centre; `setUp` fills in its own fields.
template <class Widget>
void AddHand(GalleryPage& page, std::string name, Vector2 center, std::string_view caption, Vector2 origin,
             const std::function<void(Widget&, SceneObject&)>& setUp = {}) {
  // `name` is copied and not moved, because the area below needs it as well.
  SceneObject& cell = AddCell(page, name, center, CellSize, caption);
  // The hand, the ring and any props from `setUp` are children of this small rectangle, so moving
  // `origin` shifts the whole gesture within the card.
  SceneObject& area = ui::MakeRect(cell, name, ui::At(align::Center, origin, {10, 10}));
  page.root.GetScene().Assemble([&] {
    auto& widget = area.AddComponent<Widget>();
    // The ring is made before the hand so that the hand is drawn over it.
    widget.tapImage = &ui::MakeImage(area, "Ring", ui::Sized({96, 96}), Art("ui/ring"), Color::Rgb(0xfff3a8));
    // The pivot puts the fingertip, not the picture's middle, on the widget's origin. In a hand of
    // 104 x 135 that is about 40 from the left and 127 from the bottom.
    widget.handImage =
        &ui::MakeIcon(area, "Hand", ui::Sized({104, 135}).WithPivot(Fingertip), Art("widgets/hand"));
    // Runs after the shared images are assigned but still inside Assemble, so a widget's own
    // fields are set before it wakes. The tap and hold hands pass nothing, and the empty function
    // is skipped.
    if (setUp) setUp(widget, area);
  });
}

}  // namespace

void AddHandsPage(GalleryPage& page) {
  AddHand<TutorialTapWidget>(page, "Tap", {-580, 230}, "TutorialTapWidget", {0, 30});
  AddHand<TutorialHoldWidget>(page, "Hold", {0, 230}, "TutorialHoldWidget", {0, 30});
  // The origin is moved left to give the stroke room: 260 units at 20 degrees cover about 244
  // across and 89 in height.
  AddHand<TutorialSwipeWidget>(page, "Swipe", {580, 230}, "TutorialSwipeWidget: 20 degrees", {-170, 0},
                               [](TutorialSwipeWidget& widget, SceneObject&) {
                                 widget.swipeAngle = 20;
                                 widget.swipeDistance = 260;
                               });
  AddHand<TutorialSliderWidget>(
      page, "Slider", {-580, -220}, "TutorialSliderWidget", {0, 0},
      [](TutorialSliderWidget& widget, SceneObject& area) {
        // Kept 40 shorter than the 400 track, so the slide does not use its full length.
        widget.slideDistance = 360;
        Image& track = ui::MakeImage(area, "Track", ui::Sized({400, 36}), Art("ui/bar_back"));
        // `setUp` runs after the ring and the hand are made, so the track would be drawn over
        // them. Index 0 moves it behind.
        track.Object().SetSiblingIndex(0);
      });
  AddHand<TutorialDragDropWidget>(
      page, "Drag Drop", {0, -220}, "TutorialDragDropWidget", {-150, -30},
      [](TutorialDragDropWidget& widget, SceneObject& area) {
        // Measured from the area, which is itself at (-150, -30), the target comes to (150, 30) in
        // the card: as far from the middle as the start, on the opposite side.
        Image& spot = ui::MakeImage(area, "Target", ui::At(align::Center, {300, 60}, {110, 110}),
                                    Art("ui/ring"), Color::Rgb(0x7a66e0));
        spot.Object().SetSiblingIndex(0);
        Image& item = ui::MakeIcon(area, "Item", ui::Sized({80, 80}), Art("ui/icon_egg"));
        // Each call inserts at the front, so the final order is item, target, ring, hand, and the
        // hand stays on top.
        item.Object().SetSiblingIndex(0);
        // A pointer to the target's rectangle. The target is a child of the widget's own object,
        // so the two belong to one subtree.
        widget.dropTarget = &spot.GetRect();
      });
  AddHand<TutorialEightWidget>(page, "Eight", {580, -220}, "TutorialEightWidget", {0, 50},
                               [](TutorialEightWidget& widget, SceneObject&) {
                                 widget.shapeSize = {170, 50};
                               });
}

}  // namespace vantorel::gallery
