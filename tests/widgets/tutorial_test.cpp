/*
 * Plays each tutorial animation frame by frame and compares the hand and ring images with the
 * positions, scales and alphas expected at given times. A test makes one widget with Make, then
 * calls RunTo with rising times, since game time only moves forward. Both images sit at the centre
 * of the same area, so their local position is (0, 0) at rest.
 */
#include "engine/ui/builders.h"
#include "support/ui/ui_test.h"
#include "widgets/tutorial/tutorial_drag_drop_widget.h"
#include "widgets/tutorial/tutorial_eight_widget.h"
#include "widgets/tutorial/tutorial_hold_widget.h"
#include "widgets/tutorial/tutorial_slider_widget.h"
#include "widgets/tutorial/tutorial_swipe_widget.h"
#include "widgets/tutorial/tutorial_tap_widget.h"

namespace vantorel::widgets {
namespace {

using namespace engine;

class TutorialTest : public test::UiTest {
 protected:
  // Built at game time 0; a sequence's time then equals the game's.
  template <class Widget>
  Widget& Make(const std::function<void(Widget&)>& setUp = {}) {
    Widget* widget = nullptr;
    // The images and the test's own settings are assigned within the same Assemble call that adds
    // the component.
    Game().Assemble([&] {
      widget = &area.Object().AddComponent<Widget>();
      widget->handImage = &hand;
      widget->tapImage = &ring;
      if (setUp) setUp(*widget);
    });
    return *widget;
  }

  // Runs to that many seconds after the widget was made.
  void RunTo(double seconds) {
    // The time is turned into a frame number counted from the start and only the difference is
    // stepped, so rounding does not add up: 1.49 s is frame 89, and 1.75 s after it is frame 105,
    // 16 steps on.
    const int frame = static_cast<int>(std::lround(seconds * 60));
    Step(frame - std::exchange(_frame, frame));
  }

  float Scale(const Image& image) const { return image.GetTransform().LocalScale().x; }
  Vector2 Where(const Image& image) const { return image.GetTransform().LocalPosition(); }

  SceneObject& canvas = ui::MakeCanvas(Game().Root(), "Canvas");
  Image& area = ui::MakeImage(canvas, "Area", ui::Sized({800, 600}), nullptr, Color::Clear());
  Image& ring = ui::MakeImage(area, "Ring", ui::Sized({100, 100}), nullptr);
  Image& hand = ui::MakeImage(area, "Hand", ui::Sized({100, 100}), nullptr);

 private:
  int _frame = 0;
};

// A macro, so that a failure names the test's own line and a test can append more with <<. Half a
// unit is allowed because frames seldom fall exactly on a turning point.
#define EXPECT_AT(image, expected) \
  EXPECT_LE(Distance(Where(image), expected), 0.5f) << Where(image).x << ", " << Where(image).y

TEST_F(TutorialTest, TapRestsPressesAndFlashesTheRingEveryTwoSeconds) {
  Make<TutorialTapWidget>();
  for (const double loop : {0.0, 2.0}) {
    RunTo(loop + 1.49);
    EXPECT_EQ(Scale(hand), 1);
    EXPECT_EQ(ring.Alpha(), 0);
    RunTo(loop + 1.75);
    EXPECT_NEAR(Scale(hand), 0.8f, 1e-4f);
    // 0.1 s into the 0.25 s flash.
    RunTo(loop + 1.85);
    // 0.1 / 0.25 is 0.4 of the flash. The ring's alpha has dropped by 0.4 cubed to 0.936, its
    // scale has eased out to 1.64, and the hand is back up to 0.928.
    EXPECT_NEAR(ring.Alpha(), 1 - 0.4f * 0.4f * 0.4f, 1e-3f);
    EXPECT_NEAR(Scale(ring), 1 + (1 - 0.6f * 0.6f), 1e-3f);
    EXPECT_NEAR(Scale(hand), 0.8f + 0.2f * (1 - 0.6f * 0.6f), 1e-3f);
    RunTo(loop + 1.99);
    // 1.99 s rounds to frame 119, 14 frames after the flash began at frame 105.
    EXPECT_NEAR(ring.Alpha(), 1 - std::pow(14.0f / 60 / 0.25f, 3.0f), 1e-3f);
    EXPECT_GT(Scale(ring), 1.99f);
  }
}

TEST_F(TutorialTest, ReEnablingRestartsFromTheStartState) {
  auto& widget = Make<TutorialTapWidget>();
  RunTo(1.85);
  const float ringAlpha = ring.Alpha(), handScale = Scale(hand);
  widget.Object().SetActive(false);
  RunTo(2.5);
  EXPECT_EQ(ring.Alpha(), ringAlpha);
  EXPECT_EQ(Scale(hand), handScale);

  widget.Object().SetActive(true);
  // No frame has run since the activation, so enabling itself must put back the start state.
  EXPECT_EQ(ring.Alpha(), 0);
  EXPECT_EQ(Scale(hand), 1);
  EXPECT_EQ(Scale(ring), 1);
  // The sequence counts from the new activation at 2.5 s, so 1.85 s later it looks as it did when
  // it was stopped.
  RunTo(2.5 + 1.85);
  EXPECT_NEAR(ring.Alpha(), ringAlpha, 1e-4f);
  EXPECT_NEAR(Scale(hand), handScale, 1e-4f);
}

TEST_F(TutorialTest, HoldPulsesTheRingTwiceWhileHeld) {
  Make<TutorialHoldWidget>();
  RunTo(1.4);
  EXPECT_EQ(Scale(ring), 0.75f);
  EXPECT_EQ(ring.Alpha(), 0);
  // Half a second into the hold: the first brightening is over, the first growth half done.
  RunTo(2);
  EXPECT_NEAR(ring.Alpha(), 1, 1e-3f);
  EXPECT_NEAR(Scale(ring), 1, 1e-3f);
  EXPECT_NEAR(Scale(hand), 0.8f, 1e-4f);
  RunTo(2.5);
  // The first pulse ends here faded out, and the second repeats it one second later.
  EXPECT_NEAR(ring.Alpha(), 0, 1e-3f);
  RunTo(3);
  EXPECT_NEAR(ring.Alpha(), 1, 1e-3f);
  EXPECT_NEAR(Scale(ring), 1, 1e-3f);
  RunTo(3.5);
  EXPECT_NEAR(Scale(ring), 1.25f, 1e-3f);
  EXPECT_NEAR(Scale(hand), 0.8f, 1e-4f);
  RunTo(3.74);
  EXPECT_GT(Scale(hand), 0.99f);
  RunTo(3.8);
  // The next loop has begun and the ring is back at its resting size.
  EXPECT_EQ(Scale(ring), 0.75f);
}

TEST_F(TutorialTest, SwipeAtNinetyDegreesGoesStraightUpAndFades) {
  Make<TutorialSwipeWidget>([](TutorialSwipeWidget& widget) { widget.swipeAngle = 90; });
  EXPECT_EQ(hand.Alpha(), 0);
  RunTo(0.75);
  EXPECT_EQ(hand.Alpha(), 1);
  EXPECT_NEAR(ring.Alpha(), 1, 1e-4f);
  RunTo(1.49);
  EXPECT_AT(hand, Vector2(0, 400));
  EXPECT_EQ(Where(ring), Where(hand));
  EXPECT_LT(hand.Alpha(), 0.05f);
  RunTo(1.6);
  EXPECT_EQ(Where(hand), Vector2());
  EXPECT_EQ(hand.Alpha(), 1);
}

TEST_F(TutorialTest, SliderAtOneEightyDegreesGoesRightFirst) {
  Make<TutorialSliderWidget>([](TutorialSliderWidget& widget) { widget.slideAngle = 180; });
  RunTo(1.7);
  EXPECT_AT(hand, Vector2(200, 0));
  RunTo(2.6);
  EXPECT_AT(hand, Vector2(-200, 0));
  // The hand returns to the centre still pressed and is let go only afterwards.
  RunTo(3.05);
  EXPECT_AT(hand, Vector2());
  EXPECT_NEAR(Scale(hand), 0.8f, 1e-4f);
  RunTo(3.5);
  EXPECT_NEAR(Scale(hand), 1, 1e-4f);
  EXPECT_NEAR(ring.Alpha(), 0, 1e-4f);
}

TEST_F(TutorialTest, DragDropCarriesTheHandToTheTargetAndBack) {
  // A child of the area like the hand, so the target's offset can be compared directly with the
  // hand's local position.
  SceneObject& target = ui::MakeRect(area, "Target", ui::At(align::Center, {300, -100}, {50, 50}));
  Make<TutorialDragDropWidget>(
      [&](TutorialDragDropWidget& widget) { widget.dropTarget = &RectTransform::Of(target); });
  RunTo(0.45);
  EXPECT_NEAR(Scale(hand), 0.8f, 1e-4f);
  EXPECT_EQ(Where(hand), Vector2());
  RunTo(2);
  EXPECT_AT(hand, Vector2(300, -100));
  RunTo(2.33);
  EXPECT_NEAR(Scale(hand), 1, 1e-4f);
  EXPECT_AT(ring, Vector2(300, -100));
  RunTo(2.6);
  EXPECT_EQ(Where(hand), Vector2());
  EXPECT_EQ(hand.Alpha(), 1);
}

TEST_F(TutorialTest, EightFollowsTheGameClock) {
  // The widget is made half a second late on purpose. The cases fit x = 200 sin(πt) and y = -70
  // sin(2πt) with t as game time; counted from the widget's making, y at 0.75 would be -70 instead
  // of 70.
  RunTo(0.5);
  Make<TutorialEightWidget>();
  const struct {
    double time;
    Vector2 where;
  } cases[] = {{0.75, {141.4f, 70}}, {1, {0, 0}}, {1.25, {-141.4f, -70}},
               {1.5, {-200, 0}},     {2, {0, 0}}, {2.5, {200, 0}}};
  for (const auto& [time, where] : cases) {
    RunTo(time);
    EXPECT_AT(hand, where) << time;
    EXPECT_EQ(Where(ring), Where(hand));
  }
}

}  // namespace
}  // namespace vantorel::widgets
