/*
 * Checks the two input widgets with simulated pointer events. The joystick tests press, drag and
 * release in a square area and compare the widget's value, the knob's offset, the base's position
 * and the list of reported values. The accuracy tests set the length of the pin's sweep in whole
 * frames, so that a tap in a chosen frame meets the pin at a known place and its accuracy can be
 * worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/ui/builders.h"
#include "support/ui/ui_test.h"
#include "widgets/input/accuracy_mechanic_widget.h"
#include "widgets/input/virtual_joystick_widget.h"

namespace vantorel::widgets {
namespace {

using namespace engine;

class JoystickTest : public test::UiTest {
 protected:
  VirtualJoystickWidget& AddJoystick(const std::function<void(VirtualJoystickWidget&)>& setUp = {}) {
    VirtualJoystickWidget* widget = nullptr;
    Game().Assemble([&] {
      // The widget sits on the area, so a touch anywhere in it counts, while the canvas group sits
      // on the base and fades only the base and the knob within it.
      widget = &area.Object().AddComponent<VirtualJoystickWidget>();
      widget->contentCanvasGroup = &base.Object().AddComponent<CanvasGroup>();
      widget->knobImage = &knob;
      widget->OnValueChanged.Add([this](Vector2 value) { values.push_back(value); });
      if (setUp) setUp(*widget);
    });
    return *widget;
  }
  // Layout units from the area's centre.
  Vector2 At(Vector2 offset) const { return area.GetRect().TransformPoint(offset); }
  Vector2 KnobOffset() const { return knob.GetRect().AnchoredPosition(); }

  SceneObject& canvas = ui::MakeCanvas(Game().Root(), "Canvas");
  Image& area = ui::MakeSurface(canvas, "Area", ui::Sized({600, 600}), nullptr, Color::Clear());
  Image& base = ui::MakeImage(area, "Base", ui::Sized({250, 250}), nullptr);
  // The knob starts off centre, so the zero offsets that the tests expect at rest must come from
  // the widget.
  Image& knob = ui::MakeImage(base, "Knob", ui::At(align::BottomLeft, {30, 30}, {100, 100}), nullptr);
  std::vector<Vector2> values;
};

TEST_F(JoystickTest, DragsGiveAValueOfLengthAtMostOne) {
  VirtualJoystickWidget& joystick = AddJoystick();
  PointerDown(At({0, 0}));
  // A press in the centre leaves the value at 0, 0, and only a change is reported.
  EXPECT_TRUE(values.empty());
  PointerMove(At({50, 0}));
  EXPECT_NEAR(joystick.Value().x, 50.0f / 105, 1e-4);
  EXPECT_NEAR(joystick.Value().y, 0, 1e-4);
  // The knob reaches 105 units from the centre. The pointer is 300 away, so the knob stops at 105
  // and the value is 1, not 300 / 105.
  PointerMove(At({0, 300}));
  EXPECT_NEAR(joystick.Value().x, 0, 1e-4);
  EXPECT_NEAR(joystick.Value().y, 1, 1e-4);
  EXPECT_NEAR(KnobOffset().y, 105, 1e-3);
  EXPECT_EQ(values.size(), 2u);

  PointerUp(At({0, 300}));
  EXPECT_EQ(joystick.Value(), Vector2(0, 0));
  EXPECT_EQ(KnobOffset(), Vector2(0, 0));
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values.back(), Vector2(0, 0));
  Wait(2);
  EXPECT_EQ(joystick.contentCanvasGroup->alpha, 1);

  // Without the reset the knob stays where it was let go.
  joystick.resetOnInputUp = false;
  PointerDown(At({-20, 0}));
  PointerUp(At({-20, 0}));
  EXPECT_NEAR(joystick.Value().x, -20.0f / 105, 1e-4);
}

TEST_F(JoystickTest, ADynamicBaseFollowsTheTouchAndFadesAfterTheRelease) {
  VirtualJoystickWidget& joystick =
      AddJoystick([](VirtualJoystickWidget& widget) { widget.useDynamicPositioning = true; });
  CanvasGroup& group = *joystick.contentCanvasGroup;
  Wait(1);
  EXPECT_EQ(group.alpha, 1);

  PointerDown(At({60, -40}));
  EXPECT_NEAR(base.GetRect().AnchoredPosition().x, 60, 1e-3);
  EXPECT_NEAR(base.GetRect().AnchoredPosition().y, -40, 1e-3);
  EXPECT_NEAR(KnobOffset().x, 0, 1e-3);
  PointerMove(At({90, -40}));
  // The value is measured from where the touch began: 90 - 60 = 30 units to the right, and none up
  // or down.
  EXPECT_NEAR(joystick.Value().x, 30.0f / 105, 1e-4);
  PointerUp(At({90, -40}));
  // 14 frames are 0.23 s, in which the base must not have begun to fade.
  Step(14);
  EXPECT_EQ(group.alpha, 1);
  Step(24);  // 0.625 s after the release
  EXPECT_NEAR(group.alpha, 0.5f, 0.02f);
  Wait(0.5);
  EXPECT_EQ(group.alpha, 0);
  PointerDown(At({0, 0}));
  EXPECT_EQ(group.alpha, 1);
  PointerUp(At({0, 0}));

  // A touch that cannot be mapped into the rectangle moves nothing.
  values.clear();
  area.GetTransform().SetLocalScale(0);
  // At a scale of 0 each point of the area falls on its centre, so the position can't be turned
  // back into layout units. The touch before this one left the base at 0, 0, which is why an
  // unmoved base reads 0, 0.
  static_cast<PointerHandler&>(joystick).OnPointerDown({.position = At({50, 50})});
  EXPECT_EQ(base.GetRect().AnchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(joystick.Value(), Vector2(0, 0));
  EXPECT_TRUE(values.empty());
}

TEST_F(JoystickTest, WithoutWaitingForTheFirstTouchTheBaseStartsHidden) {
  AddJoystick([](VirtualJoystickWidget& widget) {
    widget.useDynamicPositioning = true;
    widget.autoHideWaitInitialInput = false;
  });
  Step();
  EXPECT_EQ(base.Object().GetComponent<CanvasGroup>()->alpha, 0);
}

class AccuracyTest : public test::UiTest {
 protected:
  // A sweep there and back of 64 frames moves the pin a sixteenth of the bar every two frames.
  static constexpr int LoopFrames = 64;

  AccuracyMechanicWidget& AddWidget(float solidify = 0) {
    AccuracyMechanicWidget* widget = nullptr;
    Game().Assemble([&] {
      widget = &bar.Object().AddComponent<AccuracyMechanicWidget>();
      widget->gradientColorImage = &bar;
      widget->pinImage = &pin;
      widget->correctAreaSolidifyFactor = solidify;
      // Given in frame lengths, so that the pin is back at its start after exactly 64 steps.
      widget->pinLoopDuration = static_cast<float>(SteppedClock::Frame.TotalSeconds() * LoopFrames);
      widget->OnUserClicked.Add([this](float accuracy) {
        accuracies.push_back(accuracy);
        // Stored within the event, because the pin has moved on by the time the test can look.
        pinAtTap = pin.GetRect().AnchoredPosition().x;
      });
    });
    enabledAt = Time::FrameCount();
    return *widget;
  }
  // The accuracy of a tap in that frame after enabling.
  float TapInFrame(int64_t frame) {
    // Steps to the frame before the wanted one, as the press itself takes place in the wanted
    // frame. Within a test the frames must therefore go up; the count of steps would be negative
    // for one that has passed.
    Step(static_cast<int>(enabledAt + frame - 1 - Time::FrameCount()));
    PointerDown({5, 5});
    PointerUp({5, 5});
    return accuracies.back();
  }

  SceneObject& canvas = ui::MakeCanvas(Game().Root(), "Canvas");
  GradientColorImage& bar = ui::Make<GradientColorImage>(canvas, "Bar", ui::Sized({400, 40}));
  Image& pin = ui::MakeImage(bar, "Pin", ui::Sized({10, 60}), nullptr);
  std::vector<float> accuracies;
  int64_t enabledAt = 0;
  float pinAtTap = 0;
};

TEST_F(AccuracyTest, ATapReportsHowCloseThePinIsToTheAreasCentre) {
  bar.SetMaterial(GradientColorImage::GradientMaterial());
  AccuracyMechanicWidget& widget = AddWidget();
  EXPECT_EQ(bar.foreColor, widget.correctAreaColor);
  Step();
  // The pin starts in the middle and crosses the bar in 32 frames, so one frame moves it by 1 /
  // 32.
  EXPECT_NEAR(widget.PinPosition(), 0.5f + 1.0f / 32, 1e-4);

  EXPECT_NEAR(TapInFrame(LoopFrames), 1, 1e-3);
  EXPECT_NEAR(pinAtTap, 0, 0.01f);
  // The area is a quarter of the bar wide, so its edge is 0.125 from the centre. Two frames past
  // the centre the pin is 2 / 32 = 0.0625 away, half of that, which gives 0.5; four frames past it
  // is on the edge, 400 * 0.125 = 50 units out, which gives 0.
  EXPECT_NEAR(TapInFrame(LoopFrames + 2), 0.5f, 1e-3);
  EXPECT_NEAR(TapInFrame(LoopFrames + 4), 0, 1e-3);
  EXPECT_NEAR(pinAtTap, 50, 0.01f);
  EXPECT_EQ(TapInFrame(LoopFrames + 10), 0);
  // On the way back.
  EXPECT_NEAR(TapInFrame(2 * LoopFrames - 2), 0.5f, 1e-3);
  EXPECT_EQ(accuracies.size(), 5u);
  Step(10);
  EXPECT_EQ(accuracies.size(), 5u);
}

TEST_F(AccuracyTest, ASolidMiddleCountsAsPerfect) {
  AccuracyMechanicWidget& widget = AddWidget(0.5f);
  // With a factor of 0.5 the inner 0.0625 on each side counts as 1, and the accuracy falls to 0
  // over the outer 0.0625. At 0.59375 the distance is 0.09375, half-way through that fall.
  for (const auto& [pinPosition, accuracy] :
       {std::pair{0.5f, 1.0f}, {0.5625f, 1.0f}, {0.59375f, 0.5f}, {0.4375f, 1.0f}, {0.65f, 0.0f}}) {
    EXPECT_NEAR(widget.AccuracyAt(pinPosition), accuracy, 1e-5) << pinPosition;
  }
  EXPECT_NEAR(TapInFrame(LoopFrames + 3), 0.5f, 1e-3);
}

TEST_F(AccuracyTest, TheAreaLiesWhollyOnTheBar) {
  bar.SetMaterial(GradientColorImage::GradientMaterial());
  AccuracyMechanicWidget& widget = AddWidget();
  // A quarter wide, the area fits only if its centre is between 0.125 and 0.875, so positions
  // beyond that are moved to the nearer limit.
  for (const auto& [position, center] :
       {std::pair{0.0f, 0.125f}, {1.0f, 0.875f}, {-3.0f, 0.125f}, {0.5f, 0.5f}}) {
    widget.SetCorrectAreaPosition(position);
    EXPECT_EQ(widget.correctAreaPosition, center);
    EXPECT_EQ(bar.RenderMaterial()->GetColor("_ForeColorProperties").r, center);
  }

  widget.autoRandomPosition = true;
  std::set<float> seen;
  for (int i = 1; i <= 5; ++i) {
    // Each tap moves the area to a new random place, and the widget's and the bar's positions must
    // stay equal.
    TapInFrame(LoopFrames * i);
    EXPECT_GE(widget.correctAreaPosition, 0.125f);
    EXPECT_LE(widget.correctAreaPosition, 0.875f);
    EXPECT_EQ(bar.foreColorPosition, widget.correctAreaPosition);
    seen.insert(widget.correctAreaPosition);
  }
  EXPECT_GT(seen.size(), 1u);
}

}  // namespace
}  // namespace vantorel::widgets
